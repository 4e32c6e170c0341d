// Ids of the presentation's test resources.
#define IDD_SHOWCASE 100
#define IDD_CHILD_PAGE 101
#define IDC_NAME 1001
#define IDC_FIRST 1002
#define IDC_SECOND 1003
#define IDC_HEATER 1004
#define IDC_LAMP 1005
#define IDC_SPEED 1006
#define IDC_TABLE 1007
#define IDC_TABS 1008
#define IDC_LABEL 1009
#define IDC_MODE 1010
