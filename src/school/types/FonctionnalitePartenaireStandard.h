#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>
#include <cstdint>

// The partners whose exchange files the standard import reads.
enum TypeFonctionnalitePartenaireStandard : uint8_t { psIndefini, psPlurilogic, psLagapeo };
TAV_INFO_TYPE_ENUMERATION(TypeFonctionnalitePartenaireStandard, u"psIndefini", u"psPlurilogic",
                          u"psLagapeo")

// The partner a file names, compared exactly, case included ("Inconnu", "PLURILOGIC",
// "LAGAPEO"); psIndefini for any other text.
TypeFonctionnalitePartenaireStandard FonctionnalitePartenaireStandardDeTexte(const QString &ATexte);
