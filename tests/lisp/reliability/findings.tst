; Faults found by fuzzing, one case each, kept as they were minimised.
% init: (setq *breakenable* nil)
=== a damaged character queue in *STANDARD-INPUT* gives way to the console
(setq *standard-input* (list (list (quote a))))
(+ 1 2)
---
((A))
error: bad stream - ((A))
3
=== the same inside a break loop: one report, and the loop reads the console
% init: (setq *breakenable* t)
(setq *standard-input* (list (list 1.5)))
(+ 1 2)
---
((1.500000))
error: bad stream - ((1.500000))
3
error: quit from break loop
=== READ of a damaged queue reports bad stream
(setq q (cons nil nil))
(write-char 65 q)
(rplaca (car q) "x")
(read q)
(+ 3 4)
---
(NIL)
65
("x")
error: bad stream - (READ Q)
7
=== a queue in *STANDARD-OUTPUT* that outgrows the heap: the report goes to the console
% env: TOVAL_MEMORY_LIMIT=4M
% stress-period: 100
(setq y (list 2))
(progn (setq *standard-output* y) (print y) nil)
(gc)
(setq y nil)
(gc)
(length (list 1 2 3))
---
(2)
error: insufficient node space
NIL
NIL
NIL
3
