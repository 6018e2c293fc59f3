; The control special forms.
% init: (setq *breakenable* nil)
=== COND, AND, OR, IF
(cond (t))
(cond ((= 1 2) 'a) (t 'b))
(cond (nil 1))
(cond (5))
(cond ())
(cond 5)
(and)
(or)
(and 1 2)
(or nil 3 4)
(and 1 nil 2)
(if nil 1)
(if 1 2 3 4)
(if)
---
NIL
B
NIL
NIL
error: too few arguments - (COND NIL)
error: bad argument type - 5
T
NIL
2
3
NIL
NIL
error: too many arguments - (IF 1 2 3 4)
error: too few arguments - (IF)
=== LET evaluates init forms outside, LET* inside
(let ((x 1) (y x)) y)
(let* ((x 1) (y x)) y)
(let (x) x)
(let ((x)) x)
(let (5) 1)
(let ((5 1)) 1)
(let 5 1)
(let ((a 1 ignored)) a)
(let () )
---
error: unbound variable - X
1
NIL
error: too few arguments - (LET ((X)) X)
error: bad binding - (LET (5) 1)
error: bad argument type - 5
error: bad argument type - 5
1
NIL
=== PROG, GO and RETURN
(prog ((i 0)) a (setq i (1+ i)) (if (< i 3) (go a)) (return i))
(prog () 1 2)
(prog (x) (return x))
(prog ((i 0)) top (prog () (setq i (1+ i)) (if (< i 5) (go top))) (return i))
(go nowhere)
(return 1)
(prog () (go))
(prog () (return 1 2))
---
3
NIL
NIL
5
error: no target for GO - (GO NOWHERE)
error: no target for RETURN - (RETURN 1)
error: too few arguments - (GO)
error: too many arguments - (RETURN 1 2)
=== a RETURN inside a LET inside a PROG restores the PROG's environment
(setq x 'global)
(prog ((x 'prog)) (let ((x 'let)) (return x)))
x
(defun f () (prog ((y 1)) (let ((y 2)) (return y))))
(list (f) x)
---
GLOBAL
LET
GLOBAL
F
(2 GLOBAL)
=== PROG1, PROG2 and PROGN
(prog1 1 2 3)
(prog2 1 2 3)
(progn 1 2 3)
(progn)
(prog1)
(prog2 1)
---
1
2
3
NIL
error: too few arguments - (PROG1)
error: too few arguments - (PROG2 1)
=== DO steps in parallel, DO* in sequence
(do ((i 0 (1+ i)) (l nil (cons i l))) ((= i 3) l))
(do* ((i 0 (1+ i)) (l nil (cons i l))) ((= i 3) l))
(do ((i 0 (1+ i))) ((= i 2)))
(do ((i 0 (1+ i))) ((= i 5) 'never) (if (= i 2) (return 'early)))
(do ((i 0)) (t 'a 'b))
(do ((i 0)) ())
(do ((i 0)))
(do (x (z 1)) (t (list x z)))
---
(2 1 0)
(3 2 1)
NIL
EARLY
B
error: too few arguments - (DO ((I 0)) NIL)
error: too few arguments - (DO ((I 0)))
(NIL 1)
=== parallel stepping assigns the last binding first
(setq trace nil)
(defun note (v) (setq trace (cons v trace)) v)
(do ((a 0 (note 'a1)) (b 0 (note 'b1)) (n 0 (1+ n))) ((= n 1) (reverse trace)))
---
NIL
NOTE
(A1 B1)
=== parallel stepping: swaps, a variable stepped twice, and more than eight steps
(do ((a 1 b) (b 2 a) (k 0 (1+ k))) ((= k 3) (list a b)))
(do ((i 0 (1+ i)) (i 5 (+ i 10)) (j 0 (1+ j))) ((> j 2) (list i j)))
(do ((a 1 b) (b 2 c) (c 3 d) (d 4 e) (e 5 f) (f 6 g) (g 7 h) (h 8 i) (i 9 a) (k 0 (1+ k))) ((= k 2) (list a b c d e f g h i)))
(do ((s 0 (+ s k)) (k 0 (1+ k)) (l nil (cons (gc) l))) ((= k 4) s))
---
(2 1)
(8 3)
(3 4 5 6 7 8 9 1 2)
6
=== DOLIST and DOTIMES
(dolist (x '(a b) x))
(setq acc nil)
(dolist (x '(1 2 3) (reverse acc)) (setq acc (cons (* x x) acc)))
(dotimes (i 3 i))
(dotimes (i -1 i))
(setq n 0)
(dotimes (i 65536) (setq n (1+ n)))
n
(dotimes (i 65539) (setq n (1+ n)))
n
(dolist (x 5))
(dotimes (i 'a))
(dolist (5 '(1)))
(dotimes ())
---
NIL
NIL
(1 4 9)
3
-1
0
NIL
0
NIL
3
error: bad argument type - 5
error: bad argument type - A
error: bad argument type - 5
error: too few arguments - (DOTIMES NIL)
=== RETURN from a DOLIST inside a PROG ends only the DOLIST
(prog () (dolist (x '(1 2 3)) (if (= x 2) (return 'inner))) (return 'outer))
---
OUTER
=== closures captured in DOLIST bodies share the one binding of the loop variable
(setq fns nil)
(dolist (x '(1 2 3)) (setq fns (cons (function (lambda () x)) fns)))
(mapcar 'funcall fns)
(setq fns nil)
(dolist (x '(1 2 3)) (let ((y x)) (setq fns (cons (function (lambda () y)) fns))))
(mapcar 'funcall fns)
---
NIL
NIL
(NIL NIL NIL)
NIL
NIL
(3 2 1)
=== CATCH and THROW
(catch 'x (throw 'x 5) 6)
(catch 'x 6)
(catch 'a (catch 'b (throw 'a 1)) 2)
(catch 'x (throw 'x))
(throw 'nowhere 1)
(catch 'x)
(catch)
(throw 'x 1 2)
(catch 1 (throw 1 'numbers-are-not-eq))
---
5
6
1
NIL
error: no target for THROW - (THROW (QUOTE NOWHERE) 1)
NIL
error: too few arguments - (CATCH)
error: too many arguments - (THROW (QUOTE X) 1 2)
error: no target for THROW - (THROW 1 (QUOTE NUMBERS-ARE-NOT-EQ))
=== THROW passes through PROG bodies and LETs, restoring the environment
(setq v 'global)
(defun thrower (n) (let ((v n)) (prog () (if (= n 0) (throw 'done v)) (thrower (- n 1)))))
(catch 'done (thrower 5))
v
(catch 'done (let ((v 'inside)) (prog () (throw 'done v))))
v
---
GLOBAL
THROWER
0
GLOBAL
INSIDE
GLOBAL
=== recursive DEFUNs as a user writes them
(defun fact (n) (if (< n 2) 1 (* n (fact (- n 1)))))
(fact 10)
(defun fib (n) (cond ((< n 2) n) (t (+ (fib (- n 1)) (fib (- n 2))))))
(fib 15)
(defun rev (l acc) (if l (rev (cdr l) (cons (car l) acc)) acc))
(rev '(1 2 3) nil)
---
FACT
3628800
FIB
610
REV
(3 2 1)
