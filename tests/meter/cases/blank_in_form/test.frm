x- x-*
