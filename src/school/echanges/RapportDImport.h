#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/echanges/ImportExportRapport.h"
#include "school/echanges/ImportSource.h"
#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/CategorieMessage.h"

#include <QString>

#include <cstdint>

// The report of one import or export run; its content is an attached file.
struct TypeRapportDImport {
    uint32_t Ident;
    int32_t GenreImportExport; // the engine's own enumeration
    bool ModeAuto;
    QString Libelle;
    double Date;
    uint32_t Createur; // a user number
    TypeGenreRapportImportExport GenreRapport;
    uint32_t NumeroFichierExterne; // 0: none
    int32_t NombreLignes;
    int32_t NombreLignesEnErreur;
    QString DescriptionErreur;
    TypeProduitsMessage ProduitsUtilisateurs;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRapportDImport, TAV_CHAMP(Ident), TAV_CHAMP(GenreImportExport),
                             TAV_CHAMP(ModeAuto), TAV_CHAMP(Libelle), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Createur), TAV_CHAMP(GenreRapport),
                             TAV_CHAMP(NumeroFichierExterne), TAV_CHAMP(NombreLignes),
                             TAV_CHAMP(NombreLignesEnErreur), TAV_CHAMP(DescriptionErreur),
                             TAV_CHAMP(ProduitsUtilisateurs))

class TXiRapportDImport_Base : public TXiClientServeur<TypeRapportDImport> {
    TAV_CLASSE_XI(TXiRapportDImport_Base, TXiClientServeur_)
public:
    explicit TXiRapportDImport_Base(TXiFichierExterne &AFichiersExternes);
    void DeclarerReferencements() override;

protected:
    TXiFichierExterne &FFichiersExternes;
    using TIndex = TIndexComparaison<TypeRapportDImport>;
    TIndex *FIndexGenreLibelleDate, *FIndexGenreModeImportLibelleDate, *FIndexFichier;
};

class TXiRapportDImport : public TXiRapportDImport_Base {
    TAV_CLASSE_XI(TXiRapportDImport, TXiRapportDImport_Base)
public:
    using TXiRapportDImport_Base::TXiRapportDImport_Base;

    // The genre of the attached files that hold reports.
    static constexpr uint32_t GenreFichierRapport = 8;

    static QString NomFichierRapport(const QString &ALibelle);
    // "A" (automatic) or "M", then the source's text, then the label.
    static QString PrefixeRapportArchive(TypeSourceImport ASource, bool AAutomatique,
                                         const QString &ALibelle);
    static QString NomFichierRapportArchive(TypeSourceImport ASource, bool AAutomatique,
                                            const QString &ALibelle);
    // The earliest detailed import report of that label; archived and export reports are
    // not looked at.
    uint32_t NumeroRapportDetailleDeLibelle(const QString &ALibelle) const;
    // The report's attached file is among the report files, found by its file name.
    bool RapportAvecFichier(uint32_t ANumero) const;
};
