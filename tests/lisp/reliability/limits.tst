; Exhausted resources and bad input: each ends in the system's own report
; and the session goes on.
% init: (setq *breakenable* nil)
=== consing forever ends in insufficient node space, and the nodes come back
% env: TOVAL_MEMORY_LIMIT=4M
% stress-period: 100
(setq l nil)
(prog () a (setq l (cons 1 l)) (go a))
(setq l nil)
(gc)
(length (list 1 2 3))
---
NIL
error: insufficient node space
NIL
NIL
3
=== ever longer strings end in insufficient string space
% env: TOVAL_MEMORY_LIMIT=4M
(setq s "abcdefgh")
(prog () a (setq s (strcat s s)) (go a))
(length (list (> (flatc s) 1000) 2))
(setq s nil)
(strcat "a" "b")
---
"abcdefgh"
error: insufficient string space - (STRCAT S S)
2
NIL
"ab"
=== big arrays kept in a loop end in insufficient vector space
% env: TOVAL_MEMORY_LIMIT=4M
(setq l nil)
(prog () a (setq l (cons (make-array 32767) l)) (go a))
(> (length l) 3)
(setq l nil)
(gc)
(length (make-array 32767))
---
NIL
error: insufficient vector space - (MAKE-ARRAY 32767)
T
NIL
NIL
32767
=== the error of an exhausted heap reaches an ERRSET, which gives NIL
% env: TOVAL_MEMORY_LIMIT=4M
% stress-period: 100
(setq l nil)
(errset (prog () a (setq l (cons 1 l)) (go a)))
(setq l nil)
(+ 1 2)
---
NIL
error: insufficient node space
NIL
NIL
3
=== an input line of 10,000 characters is read whole
(length (quote (7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7)))
(+ 1 2)
---
4999
3
=== a line of 10,000 characters of symbols: each symbol read whole
(length (quote (sym00000 sym00001 sym00002 sym00003 sym00004 sym00005 sym00006 sym00007 sym00008 sym00009 sym00010 sym00011 sym00012 sym00013 sym00014 sym00015 sym00016 sym00017 sym00018 sym00019 sym00020 sym00021 sym00022 sym00023 sym00024 sym00025 sym00026 sym00027 sym00028 sym00029 sym00030 sym00031 sym00032 sym00033 sym00034 sym00035 sym00036 sym00037 sym00038 sym00039 sym00040 sym00041 sym00042 sym00043 sym00044 sym00045 sym00046 sym00047 sym00048 sym00049 sym00050 sym00051 sym00052 sym00053 sym00054 sym00055 sym00056 sym00057 sym00058 sym00059 sym00060 sym00061 sym00062 sym00063 sym00064 sym00065 sym00066 sym00067 sym00068 sym00069 sym00070 sym00071 sym00072 sym00073 sym00074 sym00075 sym00076 sym00077 sym00078 sym00079 sym00080 sym00081 sym00082 sym00083 sym00084 sym00085 sym00086 sym00087 sym00088 sym00089 sym00090 sym00091 sym00092 sym00093 sym00094 sym00095 sym00096 sym00097 sym00098 sym00099 sym00100 sym00101 sym00102 sym00103 sym00104 sym00105 sym00106 sym00107 sym00108 sym00109 sym00110 sym00111 sym00112 sym00113 sym00114 sym00115 sym00116 sym00117 sym00118 sym00119 sym00120 sym00121 sym00122 sym00123 sym00124 sym00125 sym00126 sym00127 sym00128 sym00129 sym00130 sym00131 sym00132 sym00133 sym00134 sym00135 sym00136 sym00137 sym00138 sym00139 sym00140 sym00141 sym00142 sym00143 sym00144 sym00145 sym00146 sym00147 sym00148 sym00149 sym00150 sym00151 sym00152 sym00153 sym00154 sym00155 sym00156 sym00157 sym00158 sym00159 sym00160 sym00161 sym00162 sym00163 sym00164 sym00165 sym00166 sym00167 sym00168 sym00169 sym00170 sym00171 sym00172 sym00173 sym00174 sym00175 sym00176 sym00177 sym00178 sym00179 sym00180 sym00181 sym00182 sym00183 sym00184 sym00185 sym00186 sym00187 sym00188 sym00189 sym00190 sym00191 sym00192 sym00193 sym00194 sym00195 sym00196 sym00197 sym00198 sym00199 sym00200 sym00201 sym00202 sym00203 sym00204 sym00205 sym00206 sym00207 sym00208 sym00209 sym00210 sym00211 sym00212 sym00213 sym00214 sym00215 sym00216 sym00217 sym00218 sym00219 sym00220 sym00221 sym00222 sym00223 sym00224 sym00225 sym00226 sym00227 sym00228 sym00229 sym00230 sym00231 sym00232 sym00233 sym00234 sym00235 sym00236 sym00237 sym00238 sym00239 sym00240 sym00241 sym00242 sym00243 sym00244 sym00245 sym00246 sym00247 sym00248 sym00249 sym00250 sym00251 sym00252 sym00253 sym00254 sym00255 sym00256 sym00257 sym00258 sym00259 sym00260 sym00261 sym00262 sym00263 sym00264 sym00265 sym00266 sym00267 sym00268 sym00269 sym00270 sym00271 sym00272 sym00273 sym00274 sym00275 sym00276 sym00277 sym00278 sym00279 sym00280 sym00281 sym00282 sym00283 sym00284 sym00285 sym00286 sym00287 sym00288 sym00289 sym00290 sym00291 sym00292 sym00293 sym00294 sym00295 sym00296 sym00297 sym00298 sym00299 sym00300 sym00301 sym00302 sym00303 sym00304 sym00305 sym00306 sym00307 sym00308 sym00309 sym00310 sym00311 sym00312 sym00313 sym00314 sym00315 sym00316 sym00317 sym00318 sym00319 sym00320 sym00321 sym00322 sym00323 sym00324 sym00325 sym00326 sym00327 sym00328 sym00329 sym00330 sym00331 sym00332 sym00333 sym00334 sym00335 sym00336 sym00337 sym00338 sym00339 sym00340 sym00341 sym00342 sym00343 sym00344 sym00345 sym00346 sym00347 sym00348 sym00349 sym00350 sym00351 sym00352 sym00353 sym00354 sym00355 sym00356 sym00357 sym00358 sym00359 sym00360 sym00361 sym00362 sym00363 sym00364 sym00365 sym00366 sym00367 sym00368 sym00369 sym00370 sym00371 sym00372 sym00373 sym00374 sym00375 sym00376 sym00377 sym00378 sym00379 sym00380 sym00381 sym00382 sym00383 sym00384 sym00385 sym00386 sym00387 sym00388 sym00389 sym00390 sym00391 sym00392 sym00393 sym00394 sym00395 sym00396 sym00397 sym00398 sym00399 sym00400 sym00401 sym00402 sym00403 sym00404 sym00405 sym00406 sym00407 sym00408 sym00409 sym00410 sym00411 sym00412 sym00413 sym00414 sym00415 sym00416 sym00417 sym00418 sym00419 sym00420 sym00421 sym00422 sym00423 sym00424 sym00425 sym00426 sym00427 sym00428 sym00429 sym00430 sym00431 sym00432 sym00433 sym00434 sym00435 sym00436 sym00437 sym00438 sym00439 sym00440 sym00441 sym00442 sym00443 sym00444 sym00445 sym00446 sym00447 sym00448 sym00449 sym00450 sym00451 sym00452 sym00453 sym00454 sym00455 sym00456 sym00457 sym00458 sym00459 sym00460 sym00461 sym00462 sym00463 sym00464 sym00465 sym00466 sym00467 sym00468 sym00469 sym00470 sym00471 sym00472 sym00473 sym00474 sym00475 sym00476 sym00477 sym00478 sym00479 sym00480 sym00481 sym00482 sym00483 sym00484 sym00485 sym00486 sym00487 sym00488 sym00489 sym00490 sym00491 sym00492 sym00493 sym00494 sym00495 sym00496 sym00497 sym00498 sym00499 sym00500 sym00501 sym00502 sym00503 sym00504 sym00505 sym00506 sym00507 sym00508 sym00509 sym00510 sym00511 sym00512 sym00513 sym00514 sym00515 sym00516 sym00517 sym00518 sym00519 sym00520 sym00521 sym00522 sym00523 sym00524 sym00525 sym00526 sym00527 sym00528 sym00529 sym00530 sym00531 sym00532 sym00533 sym00534 sym00535 sym00536 sym00537 sym00538 sym00539 sym00540 sym00541 sym00542 sym00543 sym00544 sym00545 sym00546 sym00547 sym00548 sym00549 sym00550 sym00551 sym00552 sym00553 sym00554 sym00555 sym00556 sym00557 sym00558 sym00559 sym00560 sym00561 sym00562 sym00563 sym00564 sym00565 sym00566 sym00567 sym00568 sym00569 sym00570 sym00571 sym00572 sym00573 sym00574 sym00575 sym00576 sym00577 sym00578 sym00579 sym00580 sym00581 sym00582 sym00583 sym00584 sym00585 sym00586 sym00587 sym00588 sym00589 sym00590 sym00591 sym00592 sym00593 sym00594 sym00595 sym00596 sym00597 sym00598 sym00599 sym00600 sym00601 sym00602 sym00603 sym00604 sym00605 sym00606 sym00607 sym00608 sym00609 sym00610 sym00611 sym00612 sym00613 sym00614 sym00615 sym00616 sym00617 sym00618 sym00619 sym00620 sym00621 sym00622 sym00623 sym00624 sym00625 sym00626 sym00627 sym00628 sym00629 sym00630 sym00631 sym00632 sym00633 sym00634 sym00635 sym00636 sym00637 sym00638 sym00639 sym00640 sym00641 sym00642 sym00643 sym00644 sym00645 sym00646 sym00647 sym00648 sym00649 sym00650 sym00651 sym00652 sym00653 sym00654 sym00655 sym00656 sym00657 sym00658 sym00659 sym00660 sym00661 sym00662 sym00663 sym00664 sym00665 sym00666 sym00667 sym00668 sym00669 sym00670 sym00671 sym00672 sym00673 sym00674 sym00675 sym00676 sym00677 sym00678 sym00679 sym00680 sym00681 sym00682 sym00683 sym00684 sym00685 sym00686 sym00687 sym00688 sym00689 sym00690 sym00691 sym00692 sym00693 sym00694 sym00695 sym00696 sym00697 sym00698 sym00699 sym00700 sym00701 sym00702 sym00703 sym00704 sym00705 sym00706 sym00707 sym00708 sym00709 sym00710 sym00711 sym00712 sym00713 sym00714 sym00715 sym00716 sym00717 sym00718 sym00719 sym00720 sym00721 sym00722 sym00723 sym00724 sym00725 sym00726 sym00727 sym00728 sym00729 sym00730 sym00731 sym00732 sym00733 sym00734 sym00735 sym00736 sym00737 sym00738 sym00739 sym00740 sym00741 sym00742 sym00743 sym00744 sym00745 sym00746 sym00747 sym00748 sym00749 sym00750 sym00751 sym00752 sym00753 sym00754 sym00755 sym00756 sym00757 sym00758 sym00759 sym00760 sym00761 sym00762 sym00763 sym00764 sym00765 sym00766 sym00767 sym00768 sym00769 sym00770 sym00771 sym00772 sym00773 sym00774 sym00775 sym00776 sym00777 sym00778 sym00779 sym00780 sym00781 sym00782 sym00783 sym00784 sym00785 sym00786 sym00787 sym00788 sym00789 sym00790 sym00791 sym00792 sym00793 sym00794 sym00795 sym00796 sym00797 sym00798 sym00799 sym00800 sym00801 sym00802 sym00803 sym00804 sym00805 sym00806 sym00807 sym00808 sym00809 sym00810 sym00811 sym00812 sym00813 sym00814 sym00815 sym00816 sym00817 sym00818 sym00819 sym00820 sym00821 sym00822 sym00823 sym00824 sym00825 sym00826 sym00827 sym00828 sym00829 sym00830 sym00831 sym00832 sym00833 sym00834 sym00835 sym00836 sym00837 sym00838 sym00839 sym00840 sym00841 sym00842 sym00843 sym00844 sym00845 sym00846 sym00847 sym00848 sym00849 sym00850 sym00851 sym00852 sym00853 sym00854 sym00855 sym00856 sym00857 sym00858 sym00859 sym00860 sym00861 sym00862 sym00863 sym00864 sym00865 sym00866 sym00867 sym00868 sym00869 sym00870 sym00871 sym00872 sym00873 sym00874 sym00875 sym00876 sym00877 sym00878 sym00879 sym00880 sym00881 sym00882 sym00883 sym00884 sym00885 sym00886 sym00887 sym00888 sym00889 sym00890 sym00891 sym00892 sym00893 sym00894 sym00895 sym00896 sym00897 sym00898 sym00899 sym00900 sym00901 sym00902 sym00903 sym00904 sym00905 sym00906 sym00907 sym00908 sym00909 sym00910 sym00911 sym00912 sym00913 sym00914 sym00915 sym00916 sym00917 sym00918 sym00919 sym00920 sym00921 sym00922 sym00923 sym00924 sym00925 sym00926 sym00927 sym00928 sym00929 sym00930 sym00931 sym00932 sym00933 sym00934 sym00935 sym00936 sym00937 sym00938 sym00939 sym00940 sym00941 sym00942 sym00943 sym00944 sym00945 sym00946 sym00947 sym00948 sym00949 sym00950 sym00951 sym00952 sym00953 sym00954 sym00955 sym00956 sym00957 sym00958 sym00959 sym00960 sym00961 sym00962 sym00963 sym00964 sym00965 sym00966 sym00967 sym00968 sym00969 sym00970 sym00971 sym00972 sym00973 sym00974 sym00975 sym00976 sym00977 sym00978 sym00979 sym00980 sym00981 sym00982 sym00983 sym00984 sym00985 sym00986 sym00987 sym00988 sym00989 sym00990 sym00991 sym00992 sym00993 sym00994 sym00995 sym00996 sym00997 sym00998 sym00999 sym01000 sym01001 sym01002 sym01003 sym01004 sym01005 sym01006 sym01007 sym01008 sym01009 sym01010 sym01011 sym01012 sym01013 sym01014 sym01015 sym01016 sym01017 sym01018 sym01019 sym01020 sym01021 sym01022 sym01023 sym01024 sym01025 sym01026 sym01027 sym01028 sym01029 sym01030 sym01031 sym01032 sym01033 sym01034 sym01035 sym01036 sym01037 sym01038 sym01039 sym01040 sym01041 sym01042 sym01043 sym01044 sym01045 sym01046 sym01047 sym01048 sym01049 sym01050 sym01051 sym01052 sym01053 sym01054 sym01055 sym01056 sym01057 sym01058 sym01059 sym01060 sym01061 sym01062 sym01063 sym01064 sym01065 sym01066 sym01067 sym01068 sym01069 sym01070 sym01071 sym01072 sym01073 sym01074 sym01075 sym01076 sym01077 sym01078 sym01079 sym01080 sym01081 sym01082 sym01083 sym01084 sym01085 sym01086 sym01087 sym01088 sym01089 sym01090 sym01091 sym01092 sym01093 sym01094 sym01095 sym01096 sym01097 sym01098 sym01099 sym01100 sym01101 sym01102 sym01103 sym01104 sym01105 sym01106 sym01107 sym01108 sym01109 sym01110 sym01111 sym01112 sym01113 sym01114 sym01115 sym01116 sym01117 sym01118 sym01119 sym01120 sym01121 sym01122 sym01123 sym01124 sym01125 sym01126 sym01127 sym01128 sym01129 sym01130 sym01131 sym01132 sym01133 sym01134 sym01135 sym01136 sym01137 sym01138 sym01139 sym01140 sym01141 sym01142 sym01143 sym01144 sym01145 sym01146 sym01147 sym01148 sym01149 sym01150 sym01151 sym01152 sym01153 sym01154 sym01155 sym01156 sym01157 sym01158 sym01159 sym01160 sym01161 sym01162 sym01163 sym01164 sym01165 sym01166 sym01167 sym01168 sym01169 sym01170 sym01171 sym01172 sym01173 sym01174 sym01175 sym01176 sym01177 sym01178 sym01179 sym01180 sym01181 sym01182 sym01183 sym01184 sym01185 sym01186 sym01187 sym01188 sym01189 sym01190 sym01191 sym01192 sym01193 sym01194 sym01195 sym01196 sym01197 sym01198 sym01199 sym01200 sym01201 sym01202 sym01203 sym01204 sym01205 sym01206 sym01207 sym01208 sym01209 sym01210 sym01211 sym01212 sym01213 sym01214 sym01215 sym01216 sym01217 sym01218 sym01219 sym01220 sym01221 sym01222 sym01223 sym01224 sym01225 sym01226 sym01227 sym01228 sym01229 sym01230 sym01231 sym01232 sym01233 sym01234 sym01235 sym01236 sym01237 sym01238 sym01239 sym01240 sym01241 sym01242 sym01243 sym01244 sym01245 sym01246 sym01247 sym01248 sym01249)))
(symbol-name (quote sym01249))
---
1250
"SYM01249"
=== a string literal keeps at most 100 characters; the rest is read as more input
(mapcar (function flatc) (list "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx""))
(mapcar (function flatc) (list "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"))
---
(100 0)
(99)
=== a token keeps at most 100 characters; the rest is the next token
(length (quote (aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabcd)))
(flatc (quote aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa))
---
2
100
=== a file that does not exist, or the folder ".": OPENI, OPENO and LOAD give NIL
(openi "missing.lsp")
(openi ".")
(openo ".")
(openo "no-such-folder/x.lsp")
(load "missing")
(load ".")
(+ 1 2)
---
NIL
NIL
NIL
NIL
; loading "missing"
NIL
; loading "."
NIL
3
=== a loaded file without a final newline is read to its last expression
(setq f (openo "nonl.lsp"))
(princ "(print 1)" f)
(terpri f)
(princ "(print (+ 1 1))" f)
(close f)
(load "nonl.lsp")
---
%IGNORE
"(print 1)"
NIL
"(print (+ 1 1))"
NIL
; loading "nonl.lsp"
1
2
T
=== binary bytes in a loaded file end the load with an error report
(setq f (openo "bin.lsp"))
(print 1 f)
(write-char 0 f)
(write-char 1 f)
(write-char 200 f)
(write-char 127 f)
(print 2 f)
(close f)
(load "bin.lsp")
(+ 1 2)
---
%IGNORE
1
0
1
200
127
2
NIL
; loading "bin.lsp"
error: invalid character - (LOAD "bin.lsp")
NIL
3
=== a FILE node closed twice: file not open
(setq f (openo "twice.txt"))
(close f)
(close f)
(print 1 f)
(+ 1 2)
---
%IGNORE
NIL
error: file not open - (CLOSE F)
error: file not open - (PRINT 1 F)
3
=== *STANDARD-OUTPUT* set to a non-stream: the console comes back with bad stream
(setq *standard-output* 5)
(+ 1 2)
(setq *standard-output* (quote sym))
(type-of *standard-output*)
(print 1 *standard-output*)
---
error: bad stream - 5
3
error: bad stream - SYM
:FILE
1
1
=== *STANDARD-INPUT* set to a non-stream: the console comes back with bad stream
(setq *standard-input* "abc")
(+ 3 4)
(setq *standard-input* 1.5)
(+ 5 6)
---
"abc"
error: bad stream - "abc"
7
1.500000
error: bad stream - 1.500000
11
=== a closed FILE in *STANDARD-INPUT* or *STANDARD-OUTPUT*: file not open
(setq f (openo "c.txt"))
(close f)
(setq *standard-output* f)
(+ 1 2)
(setq *standard-input* f)
(+ 3 4)
---
%IGNORE
NIL
error: file not open
3
%IGNORE
error: file not open
7
=== NIL in *STANDARD-INPUT* is the empty stream: the session ends as at end of input
(setq *standard-input* nil)
(print (quote not-read))
---
NIL
=== a ')' where an expression should start: the rest of the line is dropped
) (print (quote dropped))
(+ 3 4)
---
error: extra right paren
7
=== the last line of the standard input without its line feed is still read
% no-final-newline
(+ 1 2)
(print (quote last))
---
3
LAST
LAST
