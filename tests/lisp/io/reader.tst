; The reader: syntax, numbers, strings, sharp-sign forms and its errors.
% init: (setq *breakenable* nil)
% init: (defun rd (s) (let ((q (cons nil nil))) (dolist (c s) (write-char c q)) (read q 'eof)))
% init: (defun chars (text) (let ((r nil) (i 0)) (dotimes (i (length text)) (setq r (cons (char text i) r))) (reverse r)))
% init: (defun rs (text) (rd (chars text)))
=== an empty stream, white space and comments only, and the NIL stream give end of input
(rs "")
(rs "   ; just a comment")
(read nil 'eof)
(read nil)
---
EOF
EOF
EOF
NIL
=== nil, NIL and () read as NIL; case folding; keywords
(list (rs "nil") (rs "NIL") (rs "()") (rs "(nil)"))
(list (eq (rs "foo") (rs "Foo")) (eq (rs "FOO") 'foo))
(rs ":key")
(eq (rs ":key") :key)
---
(NIL NIL NIL (NIL))
(T T)
:KEY
T
=== numbers
(list (rs "12") (rs "12.") (rs "+12.") (rs "-7"))
(list (rs "1.5") (rs "-.5") (rs "+.5"))
(mapcar 'type-of (list (rs "1e5") (rs "+") (rs "-") (rs "1+") (rs "1.5.") (rs "-.")))
(rs "4294967297")
(rs "-2147483649")
(rs "#x1f")
(rs "#X1F")
(rs "#xffffffff")
(setq q (cons nil nil))
(dolist (c (chars "#xg")) (write-char c q))
(list (read q) (read q))
---
(12 12 12 -7)
(1.500000 -0.500000 0.500000)
(:SYMBOL :SYMBOL :SYMBOL :SYMBOL :SYMBOL :SYMBOL)
1
2147483647
31
31
-1
(NIL)
NIL
(0 G)
=== a leading dot where an expression starts is misplaced
(rs ".5")
(rs "(1 .5)")
---
error: misplaced dot - (READ Q (QUOTE EOF))
(1 . 5)
=== character codes after #\
(list (rs "#\\a") (rs "#\\ ") (rs "#\\(") (rs "#\\A"))
---
(97 32 40 65)
=== string escapes and the 100-character cut
(rs "\"a\\tb\"")
(rs "\"\\101\\q\\N\\\\\\\"\"")
(rs "\"\\e\\r\\n\"")
(setq fifty "01234567890123456789012345678901234567890123456789")
(length (rs (strcat "\"" fifty fifty "XYZ\"")))
(rs (strcat "\"" fifty fifty "XYZ\""))
---
"a\tb"
"AqN\\""
"\e\r\n"
"01234567890123456789012345678901234567890123456789"
100
"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
=== abbreviations and backquote forms
(rs "'(a . b)")
(rs "#'car")
(rs "`(a ,b ,@c)")
(rs ",@x")
(rs ", @x")
---
(QUOTE (A . B))
(FUNCTION CAR)
(BACKQUOTE (A (COMMA B) (COMMA-AT C)))
(COMMA-AT X)
(COMMA @X)
=== dotted pairs and their errors
(rs "(a . b)")
(rs "(a .b)")
(rs "(a . b c)")
(rs "( . a)")
(rs "(a .)")
(rs "a.b")
---
(A . B)
(A . B)
error: invalid dotted pair - (READ Q (QUOTE EOF))
error: invalid dotted pair - (READ Q (QUOTE EOF))
error: extra right paren - (READ Q (QUOTE EOF))
A.B
=== vectors
(rs "#(1 2 (3))")
(length (rs "#(1 2 (3))"))
(rs "#()")
(rs "#(a . b)")
---
#(1 2 (3))
3
#()
error: misplaced dot - (READ Q (QUOTE EOF))
=== the reader's other errors
(rs ")")
(rs "#<Subr: #1234>")
(rs "#q")
(rs "#")
(rs "(1 2")
(rs "\"open")
(rs "'")
(rs "#(1")
(rd (list 1))
---
error: extra right paren - (READ Q (QUOTE EOF))
error: unreadable atom - (READ Q (QUOTE EOF))
error: unknown character after # - (READ Q (QUOTE EOF))
error: unknown character after # - (READ Q (QUOTE EOF))
error: unexpected EOF - (READ Q (QUOTE EOF))
error: unexpected EOF - (READ Q (QUOTE EOF))
error: unexpected EOF - (READ Q (QUOTE EOF))
error: unexpected EOF - (READ Q (QUOTE EOF))
error: invalid character - (READ Q (QUOTE EOF))
=== a symbol of 120 letters reads as one of 100 and one of 20
(setq long (strcat "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"))
(setq q (cons nil nil))
(dolist (c (chars (strcat long "bbbbbbbbbbbbbbbbbbbb"))) (write-char c q))
(length (symbol-name (read q)))
(read q)
---
"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
(NIL)
NIL
100
BBBBBBBBBBBBBBBBBBBB
=== comments may stand before a closing parenthesis and at the end of a file
(rs "(a ; first
b ; second
)")
(rs "#(1 ; one
)")
(rs "x ; no newline at the end")
---
(A B)
#(1)
X
=== at the console: prompts show open lists, and an error leaves the rest of the line
% raw
(list 1
2)
) (+ 1 2)
(+ 3 4)
---
> (list 1
1> 2)
(1 2)
> ) (+ 1 2)
error: extra right paren
> (+ 3 4)
7
> 
