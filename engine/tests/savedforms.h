// Forms for the engine's tests, built through the form model's own calls and
// saved with its saver into a folder of the test, so that a run reads them
// through the real form reader: a card form, a column form with a control
// prefix, a label form and a summary table with control breaks on two
// levels. Lengths, offsets and heights are those noted at each builder; the
// tests compute their expected pages from them.
#pragma once

#include <memory>
#include <string>

class CManageMedItm;

namespace savedforms {

// Line pitch of every form, and the heights of the summary table's
// partitions, in the form's internal unit (1/720 inch).
inline constexpr int kPitch = 120;

// The card (format type 1, no prefix, 61-byte record): a partition that
// the loader renames "PAGE", and the postal code's own partition.
//   NAME alphanumeric 12 @0, CODE numeric 6 @12, PRICE numeric 9.2 @18,
//   PG numeric 4 @27, DAY numeric 8 @31 edited as a date, ZIP postal 7
//   @39, JAN bar code (kind 7) 13 @46 whose add-on is the record JANADD with ADDON
//   numeric 2 @59.
std::unique_ptr<CManageMedItm> BuildCard();

// The column form (format type 2, 5-byte prefix, 133-byte record): one
// partition, renamed "COLUMN" by the loader.
//   TITLE alphanumeric 10 @5, LOGO embedded media 12 @20, then the body
//   record LINE repeated 4 times: DNAME alphanumeric 8 @37, DQTY numeric
//   5 @50 (a body line is 23 bytes, from 32), then PG numeric 4 @129
//   after the body.
std::unique_ptr<CManageMedItm> BuildColumn();

// The label form (format type 4, a tack seal; no prefix, 51-byte record):
// its partition and the postal code's; the record SEAL repeated 3 times
// (three labels a page): LNAME alphanumeric 10 @0, LZIP postal 7 @10 (a
// label is 17 bytes).
std::unique_ptr<CManageMedItm> BuildLabel();

// The summary table (format type 5, no prefix, 60-byte record, 30 lines of
// kPitch high). Partitions in order, relative ones one line below the one
// before them:
//   PH 2 lines (PTITLE alphanumeric 10 @0), CH1 (BRANCH 6 @10),
//   CH2 (DEPT 6 @16), DE (NAME 8 @22 a print group repeated as "--",
//   AMT numeric 6 @30),
//   CF2 (DEPTSUM numeric 8 @36), CF1 with one line after it
//   (BRSUM numeric 8 @44), PF fixed on line 29 (PAGESUM numeric 8 @52).
std::unique_ptr<CManageMedItm> BuildSummary();

// A summary table with a record-area shared item (format type 5, no
// prefix, 24-byte record, 30 lines of kPitch high): RH 2 lines (TITLE
// alphanumeric 10 @0, and on its second line the share copy of CUST), DE
// one line below it (CUST alphanumeric 8 @10, the share origin; AMT
// numeric 6 @18). Both placements write into the one field @10; read back,
// the loader takes the placement it meets first, the report head's, for
// the share origin and the detail's for its copy (short name CUST1).
std::unique_ptr<CManageMedItm> BuildShared();

// Saves the form as `name`.pmd in the native folder `folder` (created
// when missing); returns the form's path as the system writes it, or an
// empty text after a failure.
std::string Save(CManageMedItm& form, const std::string& folder, const std::string& name);

}  // namespace savedforms
