; System built-ins: TYPE-OF of every node kind, PEEK and POKE on the
; interpreter's own 64 KB data space, ADDRESS-OF, and EXIT.
% init: (setq *breakenable* nil)
=== TYPE-OF names the kind of every node
(type-of nil)
(type-of 'a)
(type-of 1)
(type-of 1.5)
(type-of "s")
(type-of '(1))
(type-of (make-array 1))
(type-of car)
(type-of quote)
(type-of *standard-output*)
(type-of object)
(type-of :cons)
---
NIL
:SYMBOL
:FIXNUM
:FLONUM
:STRING
:CONS
:ARRAY
:SUBR
:FSUBR
:FILE
:OBJECT
:SYMBOL
=== TYPE-OF ignores surplus arguments but needs one
(type-of "s" 5)
(type-of 1 2 3)
(type-of)
---
:STRING
:FIXNUM
error: too few arguments - (TYPE-OF)
=== POKE then PEEK gives the stored 16 bits back, sign-extended
(peek 1000)
(poke 100 1234)
(peek 100)
(poke 100 -2)
(peek 100)
(poke 200 65535)
(peek 200)
(poke 300 70000)
(peek 300)
(poke 400 32768)
(peek 400)
(poke 500 -2147483648)
(peek 500)
---
0
1234
1234
-2
-2
65535
-1
70000
4464
32768
-32768
-2147483648
0
=== a word is two bytes, low byte first, and addresses wrap at 64 KB
(poke 10 258)
(poke 11 772)
(peek 10)
(peek 11)
(peek 12)
(poke 65535 4660)
(peek 65535)
(peek -1)
(peek 0)
(peek 65536)
(poke 131172 7)
(peek 100)
---
258
772
1026
772
3
4660
4660
4660
18
18
7
7
=== POKE returns its value argument itself
(setq n 77)
(eq (poke 5 n) n)
(peek 'a)
(poke 1)
(poke 1 'b)
(poke 1 2 3)
(peek)
---
77
T
error: bad argument type - A
error: too few arguments - (POKE 1)
error: bad argument type - B
error: too many arguments - (POKE 1 2 3)
error: too few arguments - (PEEK)
=== ADDRESS-OF is 0 for NIL and stable while the node lives
(address-of nil)
(= (address-of 'a) (address-of 'a))
(setq l (list 1 2))
(progn (setq k (address-of l)) t)
(and (>= k -32768) (<= k 32767))
(progn (gc) (= k (address-of l)))
(numberp (address-of car))
(address-of)
(address-of 1 2)
---
0
T
(1 2)
T
T
T
T
error: too few arguments - (ADDRESS-OF)
error: too many arguments - (ADDRESS-OF 1 2)
=== EXIT ends the session at once and flushes what was printed
(princ "bye")
(exit)
(print 'never-printed)
---
bye"bye"
=== EXIT takes no argument
(exit 1)
(+ 1 2)
---
error: too many arguments - (EXIT 1)
3
