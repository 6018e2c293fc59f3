*
x-*
x*
xx*
