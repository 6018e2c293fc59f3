; EVAL, APPLY, FUNCALL, QUOTE, FUNCTION, BACKQUOTE, SET, SETQ, SETF, DEFUN, DEFMACRO.
% init: (setq *breakenable* nil)
=== SETQ and SETF without pairs, and a SETQ missing its last value
(setq)
(setf)
(setq a 1 b)
a
---
NIL
NIL
error: too few arguments - (SETQ A 1 B)
1
=== SETQ takes only symbols
(setq 5 1)
(setq a 1 "b" 2)
a
---
error: bad argument type - 5
error: bad argument type - "b"
1
=== SETF places on NIL and out of range
(setf (car nil) 5)
(setq l (list 'a 'b))
(setf (nth 5 l) 1)
l
(setf (nth -1 l) 'x)
l
(setf (nth 1 l) 'y)
(setf (cdr l) '(z w))
l
(setq v (make-array 10))
(setf (aref v 10) 0)
(setf (aref v -1) 0)
(setf (aref v 9) 'last)
(aref v 9)
---
5
(A B)
1
(A B)
X
(X B)
Y
(Z W)
(X Z W)
#(NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL)
error: index out of range - 10
error: index out of range - -1
LAST
LAST
=== SETF of SYMBOL-VALUE inside a LET sets the global value
(setq x 5)
(let ((x 0)) (setf (symbol-value 'x) 1) x)
x
(setf (get 's 'color) 'red)
(get 's 'color)
(setf (symbol-plist 's) '(a 1))
(get 's 'a)
---
5
0
1
RED
RED
(A 1)
1
=== SETF computes the value before the place and rejects bad places
(setq l (list 1 2) order nil)
(setf (car (progn (setq order (cons 'place order)) l)) (progn (setq order (cons 'value order)) 9))
order
(setf 5 1)
(setf (foo x) 1)
(setf ("car" l) 1)
(setf (car l l) 1)
(setf (aref l 0) 1)
---
NIL
9
(PLACE VALUE)
error: bad place form - (SETF 5 1)
error: bad place form - (SETF (FOO X) 1)
error: bad argument type - "car"
error: too many arguments - (SETF (CAR L L) 1)
error: bad argument type - (9 2)
=== the three backquote templates
(setq x 3 l '(1 2))
`(a ,x ,@l b)
`(a . ,x)
`(,@nil)
`(x ,@l . ,x)
`(1 `(2 ,(+ 1 2)))
`,x
`(,@'(1 . 2) 3)
---
(1 2)
(A 3 1 2 B)
(A . 3)
NIL
(X 1 2 . 3)
(1 (BACKQUOTE (2 3)))
3
(1 3)
=== bad comma forms
(backquote (comma))
(backquote ((comma-at)))
---
error: bad comma expression - (BACKQUOTE (COMMA))
error: bad comma-at expression - (BACKQUOTE ((COMMA-AT)))
=== FUNCTION of a symbol, of a lambda and of anything else
(eq (function car) car)
(function (macro (x) x))
(function 5)
(function undefined-thing)
(car (function (lambda (x) x)))
---
T
error: not a function - (MACRO (X) X)
error: not a function - 5
error: unbound variable - UNDEFINED-THING
(LAMBDA (X) X)
=== APPLY, FUNCALL and EVAL
(apply '+ '(1 2))
(funcall '+ 1 2)
(apply '+ 5)
(apply (function (lambda (a b) (list b a))) '(1 2))
(funcall 'undefined-fn 1)
(let ((y 4)) (eval 'y))
(eval '(+ 1 2) 3)
---
3
3
error: bad argument type - 5
(2 1)
error: unbound variable - UNDEFINED-FN
4
error: too many arguments - (EVAL (QUOTE (+ 1 2)) 3)
=== DEFUN builds a closure from the very formals and body of the form
(defun f (x) (* x 2))
f
(f 21)
(defun g 5)
(defun 5 ())
(defun h x)
---
F
((LAMBDA (X) (* X 2)))
42
error: bad argument type - 5
error: bad argument type - 5
error: bad argument type - X
=== a function defined inside a LET keeps its bindings; DEFUN assigns a local binding
(let ((counter 0)) (defun next () (setq counter (+ counter 1))))
(next)
(next)
(let ((f 1)) (defun f () 2) (list (car f) (f)))
(boundp 'f)
---
NEXT
1
2
((LAMBDA NIL 2) 2)
NIL
=== macros with backquote expanding to DO loops
(defmacro while (test &rest body) `(do () ((not ,test)) ,@body))
(setq i 0 acc nil)
(while (< i 3) (setq acc (cons i acc)) (setq i (1+ i)))
acc
(defmacro swap (a b) `(let ((tmp ,a)) (setq ,a ,b) (setq ,b tmp)))
(setq p 1 q 2)
(swap p q)
(list p q)
---
WHILE
NIL
NIL
(2 1 0)
SWAP
2
1
(2 1)
=== SET assigns the innermost binding or the global value
(set 'z 1)
(let ((z 2)) (set 'z 3) z)
z
(set "z" 1)
---
1
3
1
error: bad argument type - "z"
