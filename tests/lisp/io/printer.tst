; The printer in both modes, and FLATSIZE/FLATC which count what it writes.
% init: (setq *breakenable* nil)
=== strings with and without escapes
(prin1 "a\"b")
(princ "a\"b")
(flatsize "a\"b")
(flatc "a\"b")
(setq s (strcat "a" (string 9) "b" (string 10) (string 7) "\\"))
(flatsize s)
s
(prin1 (string 1))
---
"a"b""a"b"
a"b"a"b"
5
3
"a\tb\n\007\\"
14
"a\tb\n\007\\"
"\001""\001"
=== symbols print their name unchanged in both modes
(setq s (make-symbol "a b"))
(princ s)
(flatsize s)
---
a b
a ba b
3
=== integers and the 32-bit limits
(list -7 2147483647 -2147483648 0)
---
(-7 2147483647 -2147483648 0)
=== floating point numbers print with six decimals
(list 0.1 -2.5 1.5 100.0 (/ 1.0 10000000))
(flatsize 1.5)
(flatsize (expt 10.0 300.0))
(flatsize (exp 1000.0))
(exp 1000.0)
---
(0.100000 -2.500000 1.500000 100.000000 0.000000)
8
308
316
179000000000000096168914999708616629896273289661168523326590614950248036795021412887923655086609398179335608161205990219908237653785996273606742598642302209284885158504293157766666269853507452315356160368368347130622585093394384353168536722163288705593751977355178337374579131714527258677946020302857367977984.000000
=== lists, dotted tails, nesting and arrays
'(1 2 3)
'(1 . (2 . nil))
'((a . b))
'(a b . c)
'(quote x)
(make-array 3)
(make-array 0)
(list (make-array 1) "s" #\a)
(flatsize '(a . b))
---
(1 2 3)
(1 2)
((A . B))
(A B . C)
(QUOTE X)
#(NIL NIL NIL)
#()
(#(NIL) "s" 97)
7
=== built-ins, objects and files print in the address form
(defun printed (x) (let ((q (cons nil nil)) (s "")) (prin1 x q) (dolist (c (car q) s) (setq s (strcat s (string c))))))
(substr (printed car) 1 9)
(substr (printed quote) 1 10)
(substr (printed object) 1 11)
(substr (printed *standard-input*) 1 9)
(setq p (printed car))
(substr p (length p) 1)
(eq (printed car) (printed car))
(= (printed car) (printed car))
(= (printed car) (printed cdr))
---
PRINTED
"#<Subr: #"
"#<FSubr: #"
"#<Object: #"
"#<File: #"
%IGNORE
">"
NIL
T
NIL
