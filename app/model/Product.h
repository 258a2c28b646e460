#pragma once
// The product's names, written once: the organisation and application names that
// place the settings store (QCoreApplication and AppSettings), the maker's domain
// and the window title.

inline constexpr char kOrganisationName[] = "Lumetra";
inline constexpr char kOrganisationDomain[] = "lumetra.example";
inline constexpr char kApplicationName[] = "Lumetra Ardwen";
