// An idle studio, its pane shown: the memory bench/finder/studio_installed.sh measures a scan over.
App.exit(0);
