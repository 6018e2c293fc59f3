; Sending messages to a class P with instance variables X and Y and to its
; instance O: the printed forms of objects carry addresses, so objects are
; compared with EQ, and :SHOW output is read back from a character queue and
; compared with the printed forms of the same objects.
% init: (setq *breakenable* nil)
% init: (defun pstr (x) (let ((s (cons nil nil))) (prin1 x s) (read-line s)))
% init: (defun drain (s) (let ((line (read-line s))) (cond (line (princ line) (terpri) (drain s)))))
% init: (setq p (class :new '(x y)))
% init: (p :answer :setx '(v) '((setq x v) self))
% init: (p :answer :getx '() '(x))
% init: (setq o (p :new))
% init: (p :answer :args '(a &optional b &rest r) '((list a b r)))
% init: (p :answer :empty '() '())
% init: (p :answer :me '() '((list (eq self o) (eq msgclass p))))
% init: (p :answer :getv '() '(v))
% init: (p :answer :getter '() '((function (lambda () x))))
% init: (p :answer :deep '(n) '((if (= n 0) 0 (1+ (self :deep (1- n))))))
% init: (setq q (cons nil nil))
=== setx then show: the object, its class, then X and Y
(eq ((o :setx 5) :show q) o)
(equal (read-line q) (strcat "Object is " (pstr o) ", Class is " (pstr p)))
(drain q)
---
T
T
  X = 5
  Y = NIL
NIL
=== the printed form of an object is the address form of kind Object
(substr (pstr o) 1 11)
(substr (pstr o) (flatc o) 1)
(type-of o)
---
"#<Object: #"
">"
:OBJECT
=== show writes on the global standard output by default
(progn (setq out *standard-output*) t)
(eq (o :setx "a") o)
(progn (setq *standard-output* q) (o :show) (setq *standard-output* out) (equal (read-line q) (strcat "Object is " (pstr o) ", Class is " (pstr p))))
(drain q)
---
T
T
T
  X = "a"
  Y = NIL
NIL
=== show on the NIL stream writes nothing; a bad stream or a surplus argument fails
(eq (o :show nil) o)
(o :show 5)
(o :show q 1)
---
T
error: bad argument type - 5
error: too many arguments - (O :SHOW Q 1)
=== the class of an instance, of a class, of CLASS and of OBJECT
(eq (o :class) p)
(eq (p :class) class)
(eq (class :class) class)
(eq (object :class) class)
(eq (o :class) (p :class))
---
T
T
T
T
NIL
=== a message nobody answers, a missing selector, a selector that is no symbol
(o :foo)
(o)
(o 5)
(o nil)
(o "setx" 1)
---
error: no method for this message - (O :FOO)
error: too few arguments - (O)
error: bad argument type - 5
error: bad argument type - NIL
error: bad argument type - "setx"
=== the method is looked up before the arguments are evaluated
(o :foo (print 1))
(eq (o :setx (print 2)) o)
(o :getx)
---
error: no method for this message - (O :FOO (PRINT 1))
2
T
2
=== the selector is evaluated like any argument
(setq sel :setx)
(eq (o sel 7) o)
(o (car '(:getx)))
---
:SETX
T
7
=== fresh instances are distinct and start with NIL variables
(eq (p :new) (p :new))
((p :new) :getx)
(o :getx)
---
NIL
NIL
NIL
=== formals follow the lambda-list rules and the value is the last body form
(o :args 1)
(o :args 1 2 3 4)
(o :args)
(o :empty)
(o :setx . 5)
---
(1 NIL NIL)
(1 2 (3 4))
error: too few arguments - (O :ARGS)
NIL
error: bad argument list - (O :SETX . 5)
=== a method sends messages to its receiver recursively
(o :deep 300)
---
300
=== SELF is the receiver and MSGCLASS the class holding the method
(o :me)
((p :new) :me)
---
(T T)
(NIL T)
=== a method does not see the local variables of its sender
(let ((v 9)) (o :getv))
---
error: unbound variable - V
=== answer returns the class; a method assigning an unknown name sets its global value
(eq (p :answer :setg '(v) '((setq g v))) p)
(o :setg 3)
g
---
T
3
3
=== a closure made in a method keeps seeing the receiver's variables
(progn (setq getter (o :getter)) t)
(eq (o :setx 4) o)
(funcall getter)
(let ((x 10)) (funcall getter))
---
T
T
4
4
=== global values of SELF and MSGCLASS make instance variables visible at top level
(eq (o :setx 8) o)
(progn (setq self o) (setq msgclass p) t)
x
(setq x 9)
(setq self 'none)
(o :getx)
x
---
T
T
8
9
NONE
9
error: unbound variable - X
