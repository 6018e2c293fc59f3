; A program that damages the interpreter's own tables: *OBARRAY* replaced or
; emptied, buckets filled with other data. Interning and the collector must
; keep working; the session goes on.
% init: (setq *breakenable* nil)
=== *OBARRAY* set to a non-array: the start-up table is put back when a name is read
(setq *obarray* 5)
(gc)
(+ 1 2)
(length *obarray*)
(setq *obarray* nil)
(list 'a 'b)
---
5
NIL
3
199
NIL
(A B)
=== a fresh 199-slot table: names read later are new, unbound symbols
(progn (setq *obarray* (make-array 199)) (gc) (gc) nil)
(+ 1 2)
---
NIL
error: unbound variable - +
=== a bucket emptied: the symbols it held stay alive through a collection
(setf (aref *obarray* 84) nil)
(gc)
(atom 1)
t
(+ 1 2)
---
NIL
NIL
T
error: unbound variable - T
3
=== buckets holding numbers, strings and floats are skipped by interning
(progn (dotimes (i 199) (setf (aref *obarray* i) (list 1 "a" 2.5))) (gc) nil)
(quote xyz)
---
NIL
error: unbound variable - QUOTE
