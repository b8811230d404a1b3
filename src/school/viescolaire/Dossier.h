#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreCategorieDossier.h"

#include <QString>
#include <cstdint>

class TXiActeurDossier;
class TXiEleve;
class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;

// A pupil file: one event or follow-up about a pupil, to which the school-life rows that
// belong to it are attached as elements.
struct TypeDossier {
    uint32_t Ident;
    TypeGenreCategorieDossier GenreCategorieDossier;
    uint32_t NumeroEleve;       // never 0
    uint32_t NumeroPersonnel;   // 0: none
    uint32_t NumeroProfesseur;  // 0: none
    uint32_t NumeroLieuDossier; // 0: none
    uint32_t NumeroVictime;     // a kind of actor; 0: none
    uint32_t NumeroTemoin;      // a kind of actor; 0: none
    double DateDossier;
    QString Commentaire;
    bool Deploye; // shown expanded in the lists
    bool PublicationWeb;
    bool EstExtrait;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDossier, TAV_CHAMP(Ident), TAV_CHAMP(GenreCategorieDossier),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroPersonnel),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroLieuDossier),
                             TAV_CHAMP(NumeroVictime), TAV_CHAMP(NumeroTemoin),
                             TAV_CHAMP_DATE(DateDossier), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(Deploye), TAV_CHAMP(PublicationWeb), TAV_CHAMP(EstExtrait))

class TXiDossier : public TXiClientServeur<TypeDossier> {
    TAV_CLASSE_XI(TXiDossier, TXiClientServeur_)
public:
    TXiDossier(TXiActeurDossier &AActeurs, TXiEleve &AEleves, TXiLieuDossier &ALieux,
               TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;
    // Expanded and extracted.
    void ValeursParDefautDe(TypeDossier &ARecord) const override;

    // By date.
    TCardinalDynArray DossiersDEleve(uint32_t AEleve) const;
    TCardinalDynArray DossiersDeTemoin(uint32_t AActeur) const;
    TCardinalDynArray DossiersDeVictime(uint32_t AActeur) const;
    TCardinalDynArray DossiersDeLieu(uint32_t ALieu) const;
    TCardinalDynArray DossiersDePersonnel(uint32_t APersonnel) const;
    TCardinalDynArray DossiersDeProfesseur(uint32_t AProfesseur) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    double GetDateDossier(uint32_t ANumero) const;
    bool GetPublicationWeb(uint32_t ANumero) const;
    // The files of those categories dated more than twelve calendar months before today, by
    // increasing number.
    TCardinalDynArray
    DossiersAnciensDeCategories(const TypeGenresCategorieDossier &ACategories) const;
    TCardinalDynArray DossiersComportementAnciens() const;
    TCardinalDynArray DossiersAnciens() const;

private:
    TXiActeurDossier &FActeurs;
    TXiEleve &FEleves;
    TXiLieuDossier &FLieux;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeDossier> *FIndexEleveDate;
    TIndexComparaison<TypeDossier> *FIndexExtraitEleveDate;
    TIndexComparaison<TypeDossier> *FIndexExtraitDateEleve;
    TIndexComparaison<TypeDossier> *FIndexTemoin;
    TIndexComparaison<TypeDossier> *FIndexVictime;
    TIndexComparaison<TypeDossier> *FIndexLieu;
    TIndexComparaison<TypeDossier> *FIndexPersonnel;
    TIndexComparaison<TypeDossier> *FIndexProfesseur;
};
