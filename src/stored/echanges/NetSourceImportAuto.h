#pragma once

#include "stored/socle/NetViVur.h"

#include "school/echanges/SourceImportAuto.h"

#include <QString>

#include <cstdint>

// "SOURCEIMPORTAUTO": the sources of the automatic imports, in the stored form every product
// of the line shares (it keeps no school base). The count of good lines and the error cause
// are never stored. The folder and the file name are texts of the file, kept as stored: the
// service that opens the source makes them a path through TPath::CombinerNomExterne.
struct TypeNetSourceImportAuto {
    uint32_t Ident;
    QString TypeDonnees;
    bool SansErreur;
    TDateTime DateDImport;
    QString CheminFichier;
    QString NomFichier;
    TDateTime DateModifFichier;
    TypeProduitsMessage ProduitsUtilisateurs;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSourceImportAuto, TAV_CHAMP(Ident), TAV_CHAMP(TypeDonnees),
                             TAV_CHAMP(SansErreur), TAV_CHAMP(DateDImport),
                             TAV_CHAMP(CheminFichier), TAV_CHAMP(NomFichier),
                             TAV_CHAMP(DateModifFichier), TAV_CHAMP(ProduitsUtilisateurs))

class TNetSourceImportAuto : public TNetXiTransType<TypeSourceImportAuto, TypeNetSourceImportAuto> {
    TAV_CLASSE(TNetSourceImportAuto, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSourceImportAuto &ANet,
                            TypeSourceImportAuto &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSourceImportAuto &AArticle,
                          TypeNetSourceImportAuto &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 21 in Dizudo and timetable bases, from 22 in a Dorvane base, from 10 in a QA
// base, always in the others.
struct TInstanciateurSourceImportAuto {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
