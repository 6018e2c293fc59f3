-- deriv: symbolic differentiation (a classic Lisp benchmark), repeated.
-- Expressions are cons cells {car, cdr}; symbols are strings.
-- Prints the sum of the lengths of all results and the number of
-- leaves of the last result.
local function list(...)
  local t, l = {...}, nil
  for i = select("#", ...), 1, -1 do l = {t[i], l} end
  return l
end
local function mapcar(f, l)
  if l == nil then return nil end
  return {f(l[1]), mapcar(f, l[2])}
end
local function length(l)
  local n = 0
  while l do n = n + 1; l = l[2] end
  return n
end
local deriv
local function deriv_aux(a) return list("/", deriv(a), a) end
deriv = function(a)
  if type(a) ~= "table" then
    if a == "x" then return 1 else return 0 end
  end
  local op = a[1]
  if op == "+" then return {"+", mapcar(deriv, a[2])}
  elseif op == "-" then return {"-", mapcar(deriv, a[2])}
  elseif op == "*" then return list("*", a, {"+", mapcar(deriv_aux, a[2])})
  elseif op == "/" then
    local u, v = a[2][1], a[2][2][1]
    return list("-", list("/", deriv(u), v),
                list("/", u, list("*", v, v, deriv(v))))
  end
  return "error"
end
local function leaves(x)
  if x == nil then return 0 end
  if type(x) ~= "table" then return 1 end
  return leaves(x[1]) + leaves(x[2])
end
local expr = list("+", list("*", 3, "x", "x"), list("*", "a", "x", "x"),
                  list("*", "b", "x"), 5)
local tot, r = 0, nil
for i = 1, 30000 do
  r = deriv(expr)
  tot = tot + length(r)
end
print("deriv " .. tot .. " " .. leaves(r))
