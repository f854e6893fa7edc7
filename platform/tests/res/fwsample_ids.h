// Ids of the sample MDI program that the framework's tests share.
#pragma once

#define IDR_SAMPLE_MAIN 100
#define IDR_SAMPLE_DOC 101
#define IDR_SAMPLE_OTHER 102
#define IDD_SAMPLE_PREVIEW 110

#define ID_SAMPLE_VIEW 32801
#define ID_SAMPLE_DOC 32802
#define ID_SAMPLE_CHILD 32803
#define ID_SAMPLE_MAIN 32804
#define ID_SAMPLE_APP 32805
#define ID_SAMPLE_SHARED 32806
#define ID_SAMPLE_NOBODY 32807
#define ID_SAMPLE_CHECK 32808
