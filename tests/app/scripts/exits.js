print(App.getDataFolderPath());
App.exit(7);
print("not reached");
