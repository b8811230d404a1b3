#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/echanges/ParametreImportExport.h"
#include "school/etablissement/FichierExterne.h"

#include <QString>

#include <cstdint>

// A field mapping saved under a name by the import-export engine; its content is an
// attached file.
struct TypeFormatImportExport {
    uint32_t Ident;
    QString Libelle;    // unique
    bool FormatDImport; // false: an export format
    TypeParametreImportExport GenreParametre;
    double Date;
    bool ModeAuto;                 // serves the automatic import or export
    uint32_t NumeroFichierExterne; // 0: none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFormatImportExport, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(FormatDImport), TAV_CHAMP(GenreParametre),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(ModeAuto),
                             TAV_CHAMP(NumeroFichierExterne))

class TXiFormatImportExport_Base : public TXiClientServeur<TypeFormatImportExport> {
    TAV_CLASSE_XI(TXiFormatImportExport_Base, TXiClientServeur_)
public:
    explicit TXiFormatImportExport_Base(TXiFichierExterne &AFichiersExternes);
    void DeclarerReferencements() override;

protected:
    TXiFichierExterne &FFichiersExternes;
    using TIndex = TIndexComparaison<TypeFormatImportExport>;
    TIndex *FIndexLibelle; // unique
    TIndex *FIndexFichier, *FIndexImportGenre;
};

class TXiFormatImportExport : public TXiFormatImportExport_Base {
    TAV_CLASSE_XI(TXiFormatImportExport, TXiFormatImportExport_Base)
public:
    using TXiFormatImportExport_Base::TXiFormatImportExport_Base;

    uint32_t NumeroFormatDeLibelle(const QString &ALibelle) const;
    // The name of the attached file holding the format.
    static QString NomFichierFormat(const QString &ANom);
    // False for a missing format.
    bool EstFormatDImport(uint32_t ANumero) const;
};
