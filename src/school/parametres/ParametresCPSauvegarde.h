#pragma once

#include "core/dates/Times.h"
#include "school/parametres/DeclarationBloc.h"

#include <QString>

// The five settings of a backup block, as one record, for the backup service.
struct TypeParametresSauvegarde {
    bool SauvegardeActive = false;
    // Backups a day; below 1 counts as 24 (the service's rule).
    int32_t FrequenceSauvegarde = 0;
    QString RepertoireSauvegarde;
    int32_t CompteurDerniereSauvegarde = 0;
    TDateTime DateDerniereSauvegarde = 0;
    friend bool operator==(const TypeParametresSauvegarde &,
                           const TypeParametresSauvegarde &) = default;
};

// Whether, how often and where a base is backed up automatically, and the last backup.
// Every change is published, also while the base is loading.
#define TAV_PROPRIETES_Sauvegarde(CHAMP, TABLEAU, X)                                               \
    CHAMP(X, 0, SauvegardeActive, TGenreBooleen, , "SAUVEGARDEACTIVE")                             \
    CHAMP(X, 1, FrequenceSauvegarde, TGenreInteger, , "FREQUENCESAUVEGARDE")                       \
    CHAMP(X, 2, RepertoireSauvegarde, TGenreString, , "REPERTOIRESAUVEGARDE")                      \
    CHAMP(X, 3, CompteurDerniereSauvegarde, TGenreInteger, , "COMPTEURDERNIERESAUVEGARDE")         \
    CHAMP(X, 4, DateDerniereSauvegarde, TGenreDateTime, , "DATEDERNIERESAUVEGARDE")
#define TAV_DERIVES_Sauvegarde(DERIVE, X)

#define TAV_METHODES_IParametresSauvegarde(M) TAV_BLOC_LECTURE(Sauvegarde, M)
TAV_INTERFACE_DECRITE(IParametresSauvegarde, IInterface, "{55790B6B-04D8-4F45-81B1-757189C97BCF}",
                      TAV_METHODES_IParametresSauvegarde)
#define TAV_METHODES_IParametresSauvegardeRW(M) TAV_BLOC_ECRITURE(Sauvegarde, M)
TAV_INTERFACE_DECRITE(IParametresSauvegardeRW, IParametresSauvegarde,
                      "{5B58419A-5590-4FDE-B225-B0D3895BB488}",
                      TAV_METHODES_IParametresSauvegardeRW)

class _TParametresSauvegarde : public TParametresBase, public IParametresSauvegardeRW {
    TAV_INTERFACES(_TParametresSauvegarde, TParametresBase, IParametresSauvegarde,
                   IParametresSauvegardeRW)
    TAV_CLASSE(_TParametresSauvegarde, TParametresBase)
    TAV_BLOC_GENERE(Sauvegarde)
};

// What the two backup blocks share: the defaults and the default folder, a sub-folder of
// the base file's folder or of the folder the base's folder manager gives for "SAUVEGARDE".
class TParametresCPSauvegarde : public _TParametresSauvegarde {
    TAV_CLASSE(TParametresCPSauvegarde, _TParametresSauvegarde)
public:
    // AAjouterAuConfigure: the sub-folder goes under the manager's folder too.
    TParametresCPSauvegarde(const QString &ARepertoireParDefaut, bool AAjouterAuConfigure);

    // Backups on, 24 a day, in the default folder, none made yet.
    virtual TypeParametresSauvegarde ValeursParDefaut();
    // The defaults of a new base, written without setters.
    void AppliquerValeursParDefaut();
    QString RepertoireSauvegardeParDefaut();
    // An empty folder, or any with AForcer, becomes the default one, written without setter;
    // then the folder is made with its missing parents. False when it is still missing.
    bool VerifierRepertoireSauvegarde(bool AForcer);
    TypeParametresSauvegarde GetParametresSauvegarde();

    const QString &NomRepertoireParDefaut() const { return FNomRepertoireParDefaut; }

private:
    QString FNomRepertoireParDefaut;
    bool FAjouterAuConfigure;
};
