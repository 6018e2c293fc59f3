; Numeric built-ins: 32-bit wrapping FIXNUM arithmetic, the switch to
; floating mode at the first FLONUM, the exponential limits, the one-argument
; functions, the predicates and the comparisons of numbers and strings.
% init: (setq *breakenable* nil)
=== FIXNUM arithmetic wraps at 32 bits without a message
(+ 2147483647 1)
(- -2147483648 1)
(* 65536 65536)
(* 2147483647 2)
(* -2147483648 -1)
(* 123456789 987654321)
(- -2147483648)
(1+ 2147483647)
(1- -2147483648)
(abs -2147483648)
(/ -2147483648 -1)
(rem -2147483648 -1)
(/ -2147483648 1)
(rem -2147483648 7)
---
-2147483648
2147483647
0
-2
-2147483648
-67153019
-2147483648
-2147483648
2147483647
-2147483648
-2147483648
0
-2147483648
-2
=== folding with one argument and with several
(+ 5)
(- 5)
(- 5.0)
(- 0)
(- 10 1 2)
(* 2 3 4)
(/ 4)
(max 7)
(min 7.5)
(expt 2)
(rem 9)
(bit-and 12)
(+ 1 2 3 4 5 6 7 8 9 10)
---
5
-5
-5.000000
0
7
24
4
7
7.500000
2
9
12
55
=== the accumulator switches to floating mode at the first FLONUM
(+ 1 2.5)
(+ 1.5 2)
(/ 7 2 1.0)
(/ 7 2 2.0)
(/ 7 2.0)
(+ 2147483647 1 0.5)
(* 65536 65536 1.0)
(* 1.0 65536 65536)
(- 1 0.25)
(max 3 2.0)
(max 1 2.0)
(min 2.0 3)
(min 3 1 2)
(min -1 -5)
(max -2147483648 2147483647)
---
3.500000
3.500000
3.000000
1.500000
3.500000
-2147483647.500000
0.000000
4294967296.000000
0.750000
3.000000
2.000000
2.000000
1
-5
2147483647
=== division and remainder
(/ 7 2)
(/ -7 2)
(/ 7 -2)
(rem 7 2)
(rem -7 2)
(rem 7 -2)
(rem -7 -2)
(rem 100 7 3)
(/ 1 3.0)
(/ 100 2 5)
---
3
-3
-3
1
-1
1
-1
2
0.333333
10
=== division by zero and operations without a meaning in the mode
(/ 7 0)
(/ 7.0 0)
(/ 7 0.0)
(/ 1.5 0.0)
(rem 7 0)
(rem 7.0 2)
(rem 7 2.0)
(bit-and 6 3.0)
(bit-ior 1.0 2)
(bit-xor 1 2 3.0)
(expt 2 3)
(expt 2 3 4.0)
---
error: division by zero - (/ 7 0)
error: division by zero - (/ 7.000000 0)
error: division by zero - (/ 7 0.000000)
error: division by zero - (/ 1.500000 0.000000)
error: division by zero - (REM 7 0)
error: bad floating point operation - (REM 7.000000 2)
error: bad floating point operation - (REM 7 2.000000)
error: bad floating point operation - (BIT-AND 6 3.000000)
error: bad floating point operation - (BIT-IOR 1.000000 2)
error: bad floating point operation - (BIT-XOR 1 2 3.000000)
error: bad integer operation - (EXPT 2 3)
error: bad integer operation - (EXPT 2 3 4.000000)
=== argument errors of the folding operators
(+)
(*)
(+ 1 'a)
(+ nil)
(+ 'a 1)
(- "1" 2)
(max 1 '(2))
---
error: too few arguments - (+)
error: too few arguments - (*)
error: bad argument type - A
error: bad argument type - NIL
error: bad argument type - A
error: bad argument type - "1"
error: bad argument type - (2)
=== bitwise operators work on the 32-bit values
(bit-and 6 3)
(bit-ior 6 3)
(bit-xor 6 3)
(bit-not 0)
(bit-not 5)
(bit-not -2147483648)
(bit-and -1 255)
(bit-ior -2147483648 1)
(bit-xor -1 2147483647)
(bit-and 7 14 28)
(bit-not 1.0)
---
2
7
5
-1
-6
2147483647
255
-2147483647
-2147483648
4
error: bad floating point operation - (BIT-NOT 1.000000)
=== EXPT and EXP follow the exponential limits
(expt 2 3.0)
(expt 2.0 3)
(expt 2.0 0.5)
(expt 2.0 -1.0)
(expt 2.0 2.0 3.0)
(expt 0.0 2.0)
(expt 0.0 0.0)
(expt 0.0 -1.0)
(expt -2.0 2.0)
(expt -2.0 3)
(expt 10.0 400.0)
(expt 10.0 -400.0)
(exp 0.0)
(exp 1.0)
(exp 709.778)
(exp 709.779)
(exp 1000.0)
(exp -708.397)
(exp -1000.0)
---
8.000000
8.000000
1.414214
0.500000
64.000000
0.000000
-179000000000000096168914999708616629896273289661168523326590614950248036795021412887923655086609398179335608161205990219908237653785996273606742598642302209284885158504293157766666269853507452315356160368368347130622585093394384353168536722163288705593751977355178337374579131714527258677946020302857367977984.000000
-179000000000000096168914999708616629896273289661168523326590614950248036795021412887923655086609398179335608161205990219908237653785996273606742598642302209284885158504293157766666269853507452315356160368368347130622585093394384353168536722163288705593751977355178337374579131714527258677946020302857367977984.000000
-179000000000000096168914999708616629896273289661168523326590614950248036795021412887923655086609398179335608161205990219908237653785996273606742598642302209284885158504293157766666269853507452315356160368368347130622585093394384353168536722163288705593751977355178337374579131714527258677946020302857367977984.000000
-179000000000000096168914999708616629896273289661168523326590614950248036795021412887923655086609398179335608161205990219908237653785996273606742598642302209284885158504293157766666269853507452315356160368368347130622585093394384353168536722163288705593751977355178337374579131714527258677946020302857367977984.000000
179000000000000096168914999708616629896273289661168523326590614950248036795021412887923655086609398179335608161205990219908237653785996273606742598642302209284885158504293157766666269853507452315356160368368347130622585093394384353168536722163288705593751977355178337374579131714527258677946020302857367977984.000000
0.000000
1.000000
2.718282
178924073206216424858119821383136120491570339675152208701480332712729679204164923702529284287488898027336742255912157245548144090842590980957065161019176702986956298742810752981893047944267082210282490399251802317040514694192364740329751448775173869052341280165665003666783038909515952861102105430550214868992.000000
179000000000000096168914999708616629896273289661168523326590614950248036795021412887923655086609398179335608161205990219908237653785996273606742598642302209284885158504293157766666269853507452315356160368368347130622585093394384353168536722163288705593751977355178337374579131714527258677946020302857367977984.000000
179000000000000096168914999708616629896273289661168523326590614950248036795021412887923655086609398179335608161205990219908237653785996273606742598642302209284885158504293157766666269853507452315356160368368347130622585093394384353168536722163288705593751977355178337374579131714527258677946020302857367977984.000000
0.000000
0.000000
=== one-argument functions on FIXNUMs and FLONUMs
(1+ 2)
(1+ 1.5)
(1- 0)
(1- 0.5)
(abs -3)
(abs 3)
(abs -2.5)
(float 3)
(float 2.5)
(float -2147483648)
(truncate 7)
(truncate -2.7)
(truncate 2.7)
(truncate 0.5)
(truncate 2147483647.9)
(truncate -2147483648.9)
(sin 0.0)
(cos 0.0)
(sin 1.0)
(cos 1.0)
(tan 1.0)
(sqrt 4.0)
(sqrt 2.0)
(sqrt 0.0)
---
3
2.500000
-1
-0.500000
3
3
2.500000
3.000000
2.500000
-2147483648.000000
7
-2
2
0
2147483647
-2147483648
0.000000
1.000000
0.841471
0.540302
1.557408
2.000000
1.414214
0.000000
=== errors of the one-argument functions
(sin 0)
(cos 1)
(tan 1)
(exp 1)
(sqrt 4)
(sqrt -1.0)
(1+ 'a)
(abs nil)
(float "1")
(1+ 1 2)
(abs)
---
error: bad integer operation - (SIN 0)
error: bad integer operation - (COS 1)
error: bad integer operation - (TAN 1)
error: bad integer operation - (EXP 1)
error: bad integer operation - (SQRT 4)
error: square root of a negative number - (SQRT -1.000000)
error: bad argument type - A
error: bad argument type - NIL
error: bad argument type - "1"
error: too many arguments - (1+ 1 2)
error: too few arguments - (ABS)
=== TRUNCATE refuses a FLONUM whose integer part is no FIXNUM
(truncate 2147483648.0)
(truncate -2147483649.0)
(truncate (exp 1000.0))
(truncate (* 10.0 (exp 1000.0)))
(truncate (- (* 10.0 (exp 1000.0)) (* 10.0 (exp 1000.0))))
---
error: bad floating point operation - (TRUNCATE 2147483648.000000)
error: bad floating point operation - (TRUNCATE -2147483649.000000)
error: bad floating point operation - (TRUNCATE (EXP 1000.000000))
error: bad floating point operation - (TRUNCATE (* 10.000000 (EXP 1000.000000)))
error: bad floating point operation - (TRUNCATE (- (* 10.000000 (EXP 1000.000000)) (* 10.000000 (EXP 1000.000000))))
=== numeric predicates
(list (minusp -1) (minusp 0) (minusp -0.5) (minusp -2147483648))
(list (zerop 0) (zerop 0.0) (zerop 1) (zerop 0.001))
(list (plusp 1) (plusp 0) (plusp 0.5) (plusp -1.0))
(list (evenp 0) (evenp -3) (evenp 4) (evenp -2147483648))
(list (oddp -3) (oddp 2) (oddp 2147483647) (oddp -1))
(evenp 2.0)
(oddp 1.0)
(plusp 'a)
(zerop nil)
(minusp 1 2)
---
(T NIL T T)
(T T NIL NIL)
(T NIL T NIL)
(T NIL T T)
(T NIL T T)
error: bad floating point operation - (EVENP 2.000000)
error: bad floating point operation - (ODDP 1.000000)
error: bad argument type - A
error: bad argument type - NIL
error: too many arguments - (MINUSP 1 2)
=== comparisons of numbers
(list (< 1 2) (< 2 1) (< 1 1) (<= 1 1) (<= 2 1) (= 1 1) (/= 1 1) (/= 1 2) (>= 2 2) (>= 1 2) (> 2 1) (> 1 1))
(< -2000000000 2000000000)
(> 2147483647 -2147483648)
(= 1 1.0)
(= 1.0 1)
(< 1 1.5)
(> 2.5 2)
(< 2147483647 2147483647.5)
(<= 0.1 0.1)
(/= 1.0 1.5)
---
(T NIL NIL T NIL T NIL T T NIL T NIL)
T
T
T
T
T
T
T
T
T
=== comparisons of strings by unsigned bytes
(< "abc" "abd")
(= "abc" "abc")
(< "ab" "abc")
(> "ab" "abc")
(> "b" "abc")
(< "" "a")
(/= "a" "A")
(< "a" "\310")
(>= "abc" "abc")
---
T
T
T
NIL
T
T
T
T
T
=== comparison argument errors
(< "a" 1)
(= 1 "1")
(= nil nil)
(< 'a 'b)
(= '(1) '(1))
(< 1 2 3)
(< 1)
---
error: expecting strings, integers or floats - (< "a" 1)
error: expecting strings, integers or floats - (= 1 "1")
error: expecting strings, integers or floats - (= NIL NIL)
error: expecting strings, integers or floats - (< (QUOTE A) (QUOTE B))
error: expecting strings, integers or floats - (= (QUOTE (1)) (QUOTE (1)))
error: too many arguments - (< 1 2 3)
error: too few arguments - (< 1)
=== every result is a new number node
(setq n 5)
(eq (+ n) n)
(eq (max n) n)
(eq (truncate n) n)
(setq f 1.5)
(eq (float f) f)
(eq (abs f) f)
---
5
NIL
NIL
NIL
1.500000
NIL
NIL
