// Resource identifiers: boundary, subdomain, material and mesh-size commands.
#pragma once

// Captions of the record sheets.
#define IDS_RECORDS_BOUNDARIES_CAPTION 63034
#define IDS_RECORDS_SUBDOMAINS_CAPTION 63035
#define IDS_RECORDS_BOUNDARY_CAPTION 63036
#define IDS_RECORDS_SUBDOMAIN_CAPTION 63037
#define IDS_RECORDS_LIBRARY_CAPTION 63100

// Messages.
#define IDS_RECORDS_LIBRARY_NOT_READ 63480
#define IDS_RECORDS_LIBRARY_NOT_SAVED 63481
