; The evaluator: self-evaluating atoms, variables, function values, lambda
; lists, macros and the evaluation hook.
% init: (setq *breakenable* nil)
=== atoms evaluate to themselves; the innermost binding wins
nil
t
12
"s"
:k
(let ((a 1)) (let ((a 2)) a))
---
NIL
T
12
"s"
:K
2
=== the car of a form is evaluated like any form
((lambda (x) x) 1)
(setq f '(lambda (x) (* x 10)))
(f 2)
((if t '+ '-) 3 4)
---
error: unbound variable - LAMBDA
(LAMBDA (X) (* X 10))
20
error: bad function - ((IF T (QUOTE +) (QUOTE -)) 3 4)
=== a quoted lambda sees the caller's bindings, a closure its own
(setq g '(lambda () y))
(defun call-g (y) (g))
(call-g 5)
(setq h (let ((y 7)) (function (lambda () y))))
(defun call-h (y) (h))
(call-h 5)
---
(LAMBDA NIL Y)
CALL-G
5
%IGNORE
CALL-H
7
=== empty body, optional, rest and aux parameters
(defun e ())
(e)
(defun o (a &optional b &rest r) (list a b r))
(o 1)
(o 1 2 3 4)
(defun x (a &aux p q) (list a p q))
(x 1)
(x 1 2)
---
E
NIL
O
(1 NIL NIL)
(1 2 (3 4))
X
(1 NIL NIL)
error: too many arguments - (X 1 2)
=== lambda-list failures
(defun two (a b) a)
(two 1)
(two 1 2 3)
(defun bad-rest (a &rest) a)
(bad-rest 1)
(defun dotted (a . b) a)
(dotted 1 2)
(defun twice (a a) a)
(twice 1 2)
(funcall '(lambda . 5))
(funcall '(lambda 5))
(funcall '(lambda x x) 1)
(funcall '(lambda (&rest &aux) 1))
---
TWO
error: too few arguments - (TWO 1)
error: too many arguments - (TWO 1 2 3)
BAD-REST
error: symbol missing after &rest - (BAD-REST 1)
DOTTED
error: too few arguments - (DOTTED 1 2)
TWICE
2
error: bad function definition - (FUNCALL (QUOTE (LAMBDA . 5)))
error: bad formal argument list - (FUNCALL (QUOTE (LAMBDA 5)))
error: bad formal argument list - (FUNCALL (QUOTE (LAMBDA X X)) 1)
error: symbol missing after &rest - (FUNCALL (QUOTE (LAMBDA (&REST &AUX) 1)))
=== macros are expanded each time and leave the call unchanged
(defmacro three () (setq count (+ count 1)) '(+ 1 2))
(setq count 0)
(setq form '(three))
(eval form)
(eval form)
count
form
---
THREE
0
(THREE)
3
3
2
(THREE)
=== special forms, macros and objects cannot be applied
(defmacro mac () 1)
(apply 'quote '(a))
(funcall 'mac)
(funcall nil)
(apply 5 nil)
(+ 1 . 2)
(setq m '(macro (x) x))
(m 5)
(setq n '(foo (x) x))
(n 5)
(funcall n 5)
---
MAC
error: bad function - (APPLY (QUOTE QUOTE) (QUOTE (A)))
error: bad function type - (FUNCALL (QUOTE MAC))
error: bad function - (FUNCALL NIL)
error: bad function - (APPLY 5 NIL)
error: bad argument list - (+ 1 . 2)
(MACRO (X) X)
5
(FOO (X) X)
error: bad function type - (N 5)
error: bad function type - (FUNCALL N 5)
=== the evaluation hook sees every form, the function position included
(defun hook (form env) (setq seen (cons form seen)) (evalhook form hook nil env))
(setq seen nil)
(evalhook '(+ 1 (* 2 3)) hook nil)
(reverse seen)
(evalhook '(+ 1 2) nil nil)
(let ((v 9)) (evalhook 'v nil nil))
(let ((v 9)) (evalhook 'v nil nil '(((v . 10)))))
---
HOOK
NIL
7
(+ 1 (* 2 3) * 2 3)
3
9
10
=== a hook set globally stays until a return to the top level clears it
(defun count-hook (form env) (setq n (+ n 1)) (evalhook form nil nil env))
(setq n 0)
(setq *evalhook* count-hook)
(setq *evalhook* nil)
(list n *evalhook*)
(car 5)
*evalhook*
(> n 0)
---
COUNT-HOOK
0
%IGNORE
NIL
%IGNORE
error: bad argument type - 5
NIL
T
=== inside the hook function *EVALHOOK* is NIL
(defun peek-hook (form env) (setq inside *evalhook*) (eval form))
(setq inside 'unset)
(setq *evalhook* peek-hook)
(+ 1 1)
(car nil nil)
inside
(setq *evalhook* 'peek-hook)
(+ 1 1)
*evalhook*
---
PEEK-HOOK
UNSET
%IGNORE
2
error: too many arguments - (CAR NIL NIL)
NIL
PEEK-HOOK
error: bad function
NIL
=== recursion past 500 levels evaluates, and deep errors show no form
% stress-period: 50
(defun down (n) (if (= n 0) 0 (+ 1 (down (- n 1)))))
(down 2000)
(defun deep-fail (n) (if (= n 0) (car 5) (deep-fail (- n 1))))
(deep-fail 600)
(defun deep-bad (n) (if (= n 0) (nth -1 '(a)) (deep-bad (- n 1))))
(deep-bad 600)
(deep-bad 10)
---
DOWN
2000
DEEP-FAIL
error: bad argument type - 5
DEEP-BAD
error: bad argument
error: bad argument - (NTH -1 (QUOTE (A)))
=== 100,000 levels of non-tail recursion over a list
% stress-period: 5000
(defun build (n) (let ((l nil)) (dotimes (i 100) (dotimes (j 1000) (setq l (cons j l)))) l))
(defun len (l) (if l (+ 1 (len (cdr l))) 0))
(len (build 0))
---
BUILD
LEN
100000
=== a million nested calls end in a clear error, and the session goes on
% stress-period: 200000
(defun forever (n) (+ 1 (forever n)))
(forever 1)
(+ 1 2)
---
FOREVER
error: stack overflow
3
