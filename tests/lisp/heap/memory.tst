; Memory built-ins: GC, EXPAND, ALLOC, MEM, and the exhaustion of the node store.
% init: (setq *breakenable* nil)
% init: (defun capture (f) (let ((q (cons nil nil)) (old *standard-output*)) (setq *standard-output* q) (funcall f) (setq *standard-output* old) q))
% init: (defun mem-values () (let ((q (capture 'mem)) (r nil) (x nil)) (do () ((eq (setq x (read q 'eof)) 'eof) (reverse r)) (setq r (cons (if (numberp x) x (symbol-name x)) r)))))
% init: (defun text-of (q) (let ((s "")) (dolist (c (car q) s) (setq s (strcat s (string c))))))
=== MEM writes six labelled lines with the labels padded to one column
(setq m (text-of (capture 'mem)))
(substr m 1 13)
(mapcar 'type-of (mem-values))
(mapcar 'numberp (mem-values))
---
%IGNORE
"Nodes:       "
(:STRING :FIXNUM :STRING :STRING :FIXNUM :STRING :FIXNUM :STRING :FIXNUM :STRING :FIXNUM :STRING :FIXNUM)
(NIL T NIL NIL T NIL T NIL T NIL T NIL T)
=== the six labels
(mapcar (function (lambda (x) (if (numberp x) 'n x))) (mem-values))
---
("NODES:" N "FREE" "NODES:" N "SEGMENTS:" N "ALLOCATE:" N "TOTAL:" N "COLLECTIONS:" N)
=== after start-up there is at least one collection, one segment and 1000 nodes
(setq v (mem-values))
(>= (nth 1 v) 1000)
(>= (nth 6 v) 1)
(nth 8 v)
(>= (nth 12 v) 1)
---
%IGNORE
T
T
1000
T
=== GC adds one collection and keeps the node count
% stress-period: 999999999
(setq before (mem-values))
(gc)
(setq after (mem-values))
(- (nth 12 after) (nth 12 before))
(= (nth 1 after) (nth 1 before))
---
%IGNORE
NIL
%IGNORE
1
T
=== EXPAND adds segments of the segment size and reports how many
(setq before (mem-values))
(expand 3)
(- (nth 1 (mem-values)) (nth 1 before))
(expand 0)
(expand -2)
(expand)
---
%IGNORE
3
3000
0
0
1
=== ALLOC returns the previous segment size; later segments have the new size
(alloc 500)
(alloc 500)
(setq before (mem-values))
(expand 2)
(- (nth 1 (mem-values)) (nth 1 before))
(alloc 1000)
---
1000
500
%IGNORE
2
1000
500
=== ALLOC 0 stops growth: allocation ends in insufficient node space
% stress-period: 5000
(alloc 0)
(setq l nil)
(dotimes (i 1000) (dotimes (j 1000) (setq l (cons j l))))
(expand)
(setq l nil)
(gc)
(+ 1 2)
---
1000
NIL
error: insufficient node space
0
NIL
NIL
3
=== a string's text is released at the next collection, Total dropping by length + 1
(setq s (make-symbol "0123456789"))
(setq s (strcat "0123456789" "0123456789"))
(gc)
(mem-values)
(setq before (nth 10 (mem-values)))
(setq s nil)
(gc)
(- before (nth 10 (mem-values)))
---
0123456789
"01234567890123456789"
NIL
%IGNORE
%IGNORE
NIL
NIL
21
=== argument errors of the memory built-ins
(gc 1)
(mem 1)
(alloc)
(alloc 'a)
(expand "x")
(alloc -5)
---
error: too many arguments - (GC 1)
error: too many arguments - (MEM 1)
error: too few arguments - (ALLOC)
error: bad argument type - A
error: bad argument type - "x"
error: bad argument - -5
