; Error reports, break loops, ERRSET, BAKTRACE and the trace stack.
=== an unbound variable opens a continuable break loop; CONTINUE after assigning it
(+ 1 foo)
(setq foo 41)
(continue)
---
error: unbound variable - FOO
if continued: try evaluating symbol again
41
42
=== the break prompt shows the level; CONTINUE of a plain error is refused
% raw
(error "X" 5)
(continue)
(clean-up)
(+ 1 2)
---
> (error "X" 5)
error: X - 5
1:> (continue)
error: this error can't be continued
1:> (clean-up)
error: quit from break loop
> (+ 1 2)
3
> 
=== CERROR returns NIL when continued
(list (cerror "A" "B") 'after)
(continue)
---
error: B
if continued: A
(NIL AFTER)
=== nested break loops and CLEAN-UP going out one level at a time
% raw
(car 'a)
(cdr 'b)
(clean-up)
(clean-up)
---
> (car 'a)
error: bad argument type - A
1:> (cdr 'b)
error: bad argument type - B
2:> (clean-up)
error: quit from break loop
1:> (clean-up)
error: quit from break loop
> 
=== end of input in a break loop acts as CLEAN-UP
(error "oops")
---
error: oops
error: quit from break loop
=== local variables of the failed computation are visible in the break loop
(defun f (x) (car x))
(f 7)
x
(clean-up)
---
F
error: bad argument type - 7
7
error: quit from break loop
=== BREAK opens a break loop even with *BREAKENABLE* NIL and returns NIL
(setq *breakenable* nil)
(list (break "Y" 1) 2)
(continue)
(list (break) 3)
(continue)
---
NIL
break: Y - 1
(NIL 2)
break: **BREAK**
(NIL 3)
=== with *BREAKENABLE* NIL errors unwind to the nearest ERRSET or the top level
(setq *breakenable* nil)
(errset (error "X"))
(errset (error "X") nil)
(errset 5)
(errset (car 5) t)
(error "outside")
(list 1 2)
---
NIL
error: X
NIL
NIL
(5)
error: bad argument type - 5
NIL
error: outside
(1 2)
=== ERRSET receives a cleaned-up break loop as quit from break loop
(errset (error "inner"))
(clean-up)
---
error: inner
error: quit from break loop
NIL
=== CLEAN-UP and CONTINUE outside a break loop
(setq *breakenable* nil)
(clean-up)
(continue)
---
NIL
error: not in a break loop - (CLEAN-UP)
error: not in a break loop - (CONTINUE)
=== ERROR, CERROR and BREAK check their arguments
(setq *breakenable* nil)
(error 5)
(error)
(error "a" 1 2)
(cerror "a")
(break 'x)
---
NIL
error: bad argument type - 5
error: too few arguments - (ERROR)
error: too many arguments - (ERROR "a" 1 2)
error: too few arguments - (CERROR "a")
error: bad argument type - X
=== BAKTRACE prints the newest forms first
(baktrace 0)
(baktrace)
(defun g (n) (if (= n 0) (baktrace 3) (g (- n 1))))
(g 2)
---
NIL
(BAKTRACE)
NIL
G
(BAKTRACE 3)
(IF (= N 0) (BAKTRACE 3) (G (- N 1)))
(G (- N 1))
NIL
=== *TRACENABLE* with *TRACELIMIT* prints the newest forms at each break loop
(setq *tracenable* t)
(setq *tracelimit* 2)
(defun h (x) (car x))
(h 5)
(clean-up)
---
T
2
H
error: bad argument type - 5
(CAR X)
(H 5)
error: quit from break loop
=== a THROW from a break loop to a CATCH outside ends it silently
(catch 'out (list (car 5)))
(throw 'out 'thrown)
(+ 1 1)
---
error: bad argument type - 5
THROWN
2
=== the report of a long message is not cut
(setq *breakenable* nil)
(error (strcat "a message that is much longer than the hundred characters" " of the scratch line, and then some more words"))
---
NIL
error: a message that is much longer than the hundred characters of the scratch line, and then some more words
