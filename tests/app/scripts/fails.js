print("before the error");

noSuchFunction();
print("not reached");
