// qivacl: gives an installed file or folder the access list an installer
// wants: every user ("Everyone": the owner, owning-group and other entries)
// and the administrators (a named entry of the admins' group: setting
// QIV_ADMIN_GROUP, default "sudo"), with a mask.
//
//   administrators  rwx
//   every user      r-x in mode 1, rwx in any other mode
//
// A folder also gets the list as its default access list, so that what is
// created inside inherits it. Owner and group of the path stay as they are.
#pragma once

extern "C" {
// 1 when the list was set; 0 for a missing path, an unknown group, a file
// system without access lists, missing rights or a file given as a folder.
int KeSetSecurityFileAndDir(int mode, int isFolder, const char* path);
// The same entry under the name that stands for its ordinal.
int qivacl_ordinal_2(int mode, int isFolder, const char* path);
}
