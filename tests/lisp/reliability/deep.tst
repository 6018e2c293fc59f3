; Depth: deep native recursion ends in "stack overflow" and the session goes
; on; deep but finite structures are built, read, printed and marked whole.
; Under stress these collect only at every 10,000th (100,000-deep cases) or
; 100,000th allocation (million-deep ones): a full collection marks the whole
; deep structure each time.
% init: (setq *breakenable* nil)
% init: (defun build (n) (do ((i 0 (1+ i)) (l nil (cons i l))) ((= i n) l)))
% init: (defun chain (n) (do ((i 0 (1+ i)) (x nil (list x))) ((= i n) x)))
=== endless non-tail recursion ends in a stack overflow; the session goes on
% stress-period: 100000
(defun down (n) (1+ (down n)))
(down 0)
(+ 1 2)
(gc)
(length (build 1000))
---
DOWN
error: stack overflow
3
NIL
1000
=== a stack overflow inside ERRSET reaches it; a break loop does not open
% stress-period: 100000
(setq *breakenable* t)
(defun down (n) (cons n (down (1+ n))))
(errset (down 0))
(+ 1 2)
---
T
DOWN
error: stack overflow
NIL
3
=== a function walking a 100,000-element list recurses 100,000 deep
% stress-period: 10000
(defun walk (l) (if l (1+ (walk (cdr l))) 0))
(walk (build 100000))
(defun copy (l) (if l (cons (car l) (copy (cdr l)))))
(equal (copy (build 100000)) (build 100000))
---
WALK
100000
COPY
T
=== a car chain one million deep: printed to the NIL stream, compared, collected
% stress-period: 100000
(progn (setq c (chain 1000000)) nil)
(flatsize c)
(equal c (chain 1000000))
(gc)
(progn (setq c nil) (gc))
---
NIL
-31613
T
NIL
NIL
=== one million nested arrays survive a collection
% stress-period: 100000
(defun nest (n) (do ((i 0 (1+ i)) (x nil (let ((a (make-array 1))) (setf (aref a 0) x) a))) ((= i n) x)))
(defun depth (x) (do ((d 0 (1+ d))) ((null x) d) (setq x (aref x 0))))
(progn (setq v (nest 1000000)) nil)
(gc)
(depth v)
---
NEST
DEPTH
NIL
NIL
1000000
=== a file of one million open parentheses: LOAD and READ report unexpected EOF
% stress-period: 100000
(setq f (openo "parens.lsp"))
(do ((i 0 (1+ i))) ((= i 1000000)) (write-char 40 f))
(close f)
(load "parens.lsp")
(setq f (openi "parens.lsp"))
(read f)
(close f)
(+ 1 2)
---
%IGNORE
NIL
NIL
; loading "parens.lsp"
error: unexpected EOF - (LOAD "parens.lsp")
NIL
%IGNORE
error: unexpected EOF - (READ F)
NIL
3
=== one million closed levels read back from a file
% stress-period: 100000
(setq f (openo "nested.lsp"))
(progn (print (chain 1000000) f) nil)
(close f)
(setq f (openi "nested.lsp"))
(progn (setq c (read f)) nil)
(close f)
(equal c (chain 1000000))
---
%IGNORE
NIL
NIL
%IGNORE
NIL
NIL
T
