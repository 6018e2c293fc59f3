; Start-up: init.lsp, command-line files, the banner, the end of input.
=== with no arguments and no init.lsp the loop starts at once
% raw
(+ 1 2)
---
> (+ 1 2)
3
> 
=== init.lsp runs silently before the command-line files, which load in order
% init: (setq order '(init))
% file a.lsp
(setq order (cons 'a order))
% end
% file b.lsp
(setq order (cons 'b order))
% end
% args: a b
(reverse order)
---
; loading "a.lsp"
; loading "b.lsp"
(INIT A B)
=== a missing file reports can't load file and skips the rest
% init: (setq *breakenable* nil)
% file b.lsp
(setq loaded-b t)
% end
% args: missing b
(boundp 'loaded-b)
---
; loading "missing.lsp"
error: can't load file
NIL
=== a failing command-line file reports its error, then can't load file
% init: (setq *breakenable* nil)
% file bad.lsp
(car 5)
% end
% file next.lsp
(setq loaded-next t)
% end
% args: bad next
(boundp 'loaded-next)
---
; loading "bad.lsp"
error: bad argument type - 5
error: can't load file
NIL
=== a long command-line word still names its file
% file abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij.lsp
(setq long-loaded 'yes)
% end
% args: abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij
long-loaded
---
; loading "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij.lsp"
YES
=== an empty standard input ends the program at once
% raw
---
> 
=== Enter on an empty line hands out one newline; Ctrl-Z at the start of a line ends input
% raw

(read *standard-input* 'done)

---
> 
> (read *standard-input* 'done)
> 
DONE
> 
> 
=== a line longer than the editor's 200 characters is read whole
(setq s '(aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffffff gggggggggg hhhhhhhhhh iiiiiiiiii jjjjjjjjjj kkkkkkkkkk llllllllll mmmmmmmmmm nnnnnnnnnn oooooooooo pppppppppp qqqqqqqqqq rrrrrrrrrr ssssssssss tttttttttt uuuuuuuuuu vvvvvvvvvv))
(length s)
---
(AAAAAAAAAA BBBBBBBBBB CCCCCCCCCC DDDDDDDDDD EEEEEEEEEE FFFFFFFFFF GGGGGGGGGG HHHHHHHHHH IIIIIIIIII JJJJJJJJJJ KKKKKKKKKK LLLLLLLLLL MMMMMMMMMM NNNNNNNNNN OOOOOOOOOO PPPPPPPPPP QQQQQQQQQQ RRRRRRRRRR SSSSSSSSSS TTTTTTTTTT UUUUUUUUUU VVVVVVVVVV)
22
=== a tab is echoed as spaces to the next multiple of 8, the prompt counted
% raw
(list	1)
---
> (list 1)
(1)
> 
=== errors at the top level with *BREAKENABLE* NIL report and go on without a notice
% init: (setq *breakenable* nil)
(car 'x)
*evalhook*
---
error: bad argument type - X
NIL
=== backspace after a tab typed at column 2 erases the whole tab
% raw
	(+ 1 2)
---
>             (+ 1 2)
3
> 
=== Ctrl-C while typing returns to the top level; Ctrl-G and Ctrl-P act on the innermost break loop
% raw
(list 1
(car 'a)
(+ 1
(list 2

(+ 3 4)
---
> (list 1
[ back to top level ]
> 
> (car 'a)
error: bad argument type - A
1:> (+ 1
error: this error can't be continued
1:> 
1:> (list 2
error: quit from break loop
> 
> 
error: not in a break loop
1:> 
1:> (+ 3 4)
7
1:> 
error: quit from break loop
> 
=== no memory for the first segment: a fatal initialization error
% env: TOVAL_MEMORY_LIMIT=1000
% env: EXPECT_STATUS=1
% raw
(+ 1 2)
---
fatal initialization error
=== memory running out during start-up is reported before the fatal error
% env: TOVAL_MEMORY_LIMIT=40000
% env: EXPECT_STATUS=1
% raw
(+ 1 2)
---
error: insufficient node space
fatal initialization error
=== EXIT ends the program with status 0, output flushed
(princ "bye")
(exit)
(princ "never")
---
bye"bye"
=== a last input line without its line feed is still read
% raw
% no-final-newline
(+ 1 2)
---
> (+ 1 2)
3
> 
