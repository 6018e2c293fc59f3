; The keyboard and text screen built-ins as a session in a pipe sees them:
; GET-KEY takes the next byte of standard input, the screen built-ins change
; only the emulated screen and return NIL, and their arguments are checked.
% init: (setq *breakenable* nil)
=== GET-KEY takes the next input byte, Enter as 13, the end of input as 26
(get-key)
x
(list (get-key) (get-key) (get-key))
ab
(get-key)
---
120
(97 98 13)
26
=== the screen built-ins return NIL and write nothing to standard output
(clear)
(set-cursor 30 100)
(set-cursor -1 -1)
(clear-eol)
(clear-eos)
(insert-line)
(delete-line)
(insert-char)
(delete-char)
(set-inverse t)
(set-inverse nil)
(progn (clear) (set-cursor 5 5) (princ "x") (terpri) 'done)
---
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
x
DONE
=== argument errors
(set-cursor 1)
(set-cursor 'a 1)
(set-cursor 1 "2")
(set-cursor nil 1)
(set-cursor 1 2 3)
(clear 1)
(clear-eol nil)
(get-key 1)
(set-inverse)
(set-inverse t t)
(delete-char 'x)
---
error: too few arguments - (SET-CURSOR 1)
error: bad argument type - A
error: bad argument type - "2"
error: bad argument type - NIL
error: too many arguments - (SET-CURSOR 1 2 3)
error: too many arguments - (CLEAR 1)
error: too many arguments - (CLEAR-EOL NIL)
error: too many arguments - (GET-KEY 1)
error: too few arguments - (SET-INVERSE)
error: too many arguments - (SET-INVERSE T T)
error: too many arguments - (DELETE-CHAR (QUOTE X))
