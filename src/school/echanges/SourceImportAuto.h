#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/CategorieMessage.h"

#include <QString>

#include <cstdint>

// One run of the automatic import for one kind of data.
struct TypeSourceImportAuto {
    uint32_t Ident;
    QString TypeDonnees;
    double DateDImport;
    bool SansErreur;
    int32_t LignesOK;
    QString CauseErreur;
    QString CheminFichier; // folder of the source file
    QString NomFichier;
    double DateModifFichier;
    TypeProduitsMessage ProduitsUtilisateurs;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSourceImportAuto, TAV_CHAMP(Ident), TAV_CHAMP(TypeDonnees),
                             TAV_CHAMP_DATE(DateDImport), TAV_CHAMP(SansErreur),
                             TAV_CHAMP(LignesOK), TAV_CHAMP(CauseErreur), TAV_CHAMP(CheminFichier),
                             TAV_CHAMP(NomFichier), TAV_CHAMP_DATE(DateModifFichier),
                             TAV_CHAMP(ProduitsUtilisateurs))

class TXiSourceImportAuto_Base : public TXiClientServeur<TypeSourceImportAuto> {
    TAV_CLASSE_XI(TXiSourceImportAuto_Base, TXiClientServeur_)
public:
    TXiSourceImportAuto_Base();

protected:
    // Unique: the runs of one kind of data, successful and failed apart, newest first.
    TIndexComparaison<TypeSourceImportAuto> *FIndexDonneesSucces;
};

class TXiSourceImportAuto : public TXiSourceImportAuto_Base {
    TAV_CLASSE_XI(TXiSourceImportAuto, TXiSourceImportAuto_Base)
public:
    using TXiSourceImportAuto_Base::TXiSourceImportAuto_Base;
};
