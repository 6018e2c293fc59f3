; String and array built-ins: STRCAT, SUBSTR and its cuts, STRING, CHAR with
; signed bytes, MAKE-ARRAY and AREF with their bounds.
% init: (setq *breakenable* nil)
=== STRCAT joins its arguments into a new string
(strcat)
(strcat "ab" "cd")
(length (strcat "ab" "cd"))
(strcat "a" "" "b")
(strcat "solo")
(setq s "same")
(eq (strcat s) s)
(strcat "a" 'b)
(strcat "a" nil)
---
""
"abcd"
4
"ab"
"solo"
"same"
NIL
error: bad argument type - B
error: bad argument type - NIL
=== SUBSTR cuts at the end of the string
(substr "hello" 2)
(substr "hello" 2 10)
(substr "hello" 2 3)
(substr "hello" 1)
(substr "hello" 5 1)
(substr "hello" 5)
(substr "hello" 6)
(substr "hello" 9 2)
(substr "hello" 1 0)
(substr "" 1)
(substr "hello" 65537 2)
(length (substr "hello" 2 10))
---
"ello"
"ello"
"ell"
"hello"
"o"
"o"
""
""
""
""
"he"
4
=== SUBSTR refuses a start below 1 and a negative count
(substr "hello" 0)
(substr "hello" -1 2)
(substr "hello" 1 -1)
(substr "hello" 65535)
(substr 'a 1)
(substr "hello")
(substr "hello" 1 2 3)
---
error: index out of range - 0
error: index out of range - -1
error: bad argument - (SUBSTR "hello" 1 -1)
error: index out of range - -1
error: bad argument type - A
error: too few arguments - (SUBSTR "hello")
error: too many arguments - (SUBSTR "hello" 1 2 3)
=== STRING makes a one-character string of the low 8 bits
(string 65)
(char (string 65) 0)
(string 0)
(length (string 0))
(string 321)
(string -191)
(char (string 200) 0)
(string 'a)
---
"A"
65
""
0
"A"
"A"
-56
error: bad argument type - A
=== CHAR gives the byte at an index as a signed number
(char "abc" 0)
(char "abc" 2)
(char "\310" 0)
(char "\377x" 0)
(char "\177" 0)
(char "abc" 65536)
(char "abc" 3)
(char "abc" -1)
(char "" 0)
(setq s "four")
(char s (length s))
(char 'a 0)
(char "a" 'b)
---
97
99
-56
-1
127
97
error: index out of range - 3
error: index out of range - -1
error: index out of range - 0
"four"
error: index out of range - 4
error: bad argument type - A
error: bad argument type - B
=== MAKE-ARRAY and AREF
(make-array 3)
(make-array 0)
(aref (make-array 3) 0)
(setq v (make-array 2))
(setf (aref v 1) 'x)
(aref v 1)
v
(aref v 65537)
(make-array 65536)
---
#(NIL NIL NIL)
#()
NIL
#(NIL NIL)
X
X
#(NIL X)
X
#()
=== AREF bounds and argument types
(aref (make-array 3) 3)
(aref (make-array 3) -1)
(aref (make-array 0) 0)
(aref (make-array 2) 65535)
(aref '(1) 0)
(errset (aref object 0) nil)
(aref (make-array 1) 'a)
(make-array -1)
(make-array 65535)
(make-array 'a)
(make-array)
---
error: array index out of bounds - 3
error: array index out of bounds - -1
error: array index out of bounds - 0
error: array index out of bounds - 65535
error: bad argument type - (1)
NIL
error: bad argument type - A
error: bad argument - (MAKE-ARRAY -1)
error: bad argument - (MAKE-ARRAY 65535)
error: bad argument type - A
error: too few arguments - (MAKE-ARRAY)
