#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/numerique/Duree.h"
#include "school/types/ParamAuthCas.h"

#include <QString>

#include <cstdint>

// The settings of the base's automatic tasks: the exports to the sibling school-management
// program and to the digital workspace, the single-sign-on identifier export and the
// iCalendar exports.

// The changes after which the export to the sibling program runs.
enum TypeModificationExportAutoDv : uint8_t { MEADV_TAV, MEADV_ABS, MEADV_GAEV, MEADV_RESS };
using TypeModificationsExportAutoDv =
    TEnsembleDe<TypeModificationExportAutoDv, MEADV_TAV, MEADV_RESS>;

// The set's byte in the low byte of a Cardinal and back. Unlike the other sets the byte is
// taken whole: bits that name no change travel with it.
class TMethodesModificationsExportAutoDv : public TClasseNonInstanciable {
public:
    static uint32_t EnsembleEnCardinal(const TypeModificationsExportAutoDv &AEnsemble) {
        return *AEnsemble.Octets();
    }
    static TypeModificationsExportAutoDv CardinalEnEnsemble(uint32_t AValeur) {
        TypeModificationsExportAutoDv r;
        *r.Octets() = uint8_t(AValeur);
        return r;
    }
};

// An automatic export to the digital workspace: HeureExport in minutes after midnight, the
// export at that fixed hour (HeureFixe) or every PeriodeExport.
struct TypeExportAutoSocleEnt {
    bool Activer = false;
    TypeModificationsExportAutoDv TypeModif;
    bool ExportOnSave = false;
    bool ExportPourTousEtabs = false;
    uint32_t HeureExport = 0;
    bool HeureFixe = false;
    TypeDuree PeriodeExport;
};

// An automatic export to the sibling program: the same fields, then Export2012.
struct TypeExportAutoDorvane : TypeExportAutoSocleEnt {
    bool Export2012 = false;
};

struct TypeInfoExportCasIdProduit {
    bool RechercheParIdProduitServeur = false;
    bool RechercheParIdProduitHttp = false;
    TypeDestExportCasIdProduit Destinataire = DEIP_Aucun;
    QString CodeRapprochement;
    QString UrlExport;
    bool ExportAutoActif = false;

    // The refusal of an active export over HTTP without an address, else empty. The
    // establishment's code plays no part.
    QString Verifier(const QString &ACodeEtablissement) const;
};

struct TypeParametresExportAutoICal {
    bool Activer = false;
    bool ExportOnSave = false;
    bool HeureFixe = false;
    uint32_t HeureExport = 0;
    TypeDuree PeriodeExport;
};

// The first values of a new base: every change kind, 08:00 at the fixed hour, a period of
// one day, inactive.
TypeExportAutoDorvane ExportAutoDorvaneParDefaut();
TypeExportAutoSocleEnt ExportAutoSocleEntParDefaut();
TypeParametresExportAutoICal ExportAutoICalParDefaut();
