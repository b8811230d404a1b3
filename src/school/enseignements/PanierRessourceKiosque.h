#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/GenreApiKiosque.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// One resource of an outside kiosk in one individual's basket (a teacher's). A resource is
// once per basket and kiosk: the same one from two kiosks is two entries.
struct TypePanierRessourceKiosque {
    uint32_t Ident;
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // in the table of GenreIndividu; 0 allowed
    QString IdKiosque;
    QString IdEtab;
    QString IdRessourceCatalogue;
    QString IdRessourceAtomique;
    QString Editeur;
    QString Titre;
    QString Description;
    QString Commentaire;
    QString Url;
    TypeGenresApiKiosque ApiSupport;
    TDateTime DateAjout;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePanierRessourceKiosque, TAV_CHAMP(Ident), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(IdKiosque), TAV_CHAMP(IdEtab),
                             TAV_CHAMP(IdRessourceCatalogue), TAV_CHAMP(IdRessourceAtomique),
                             TAV_CHAMP(Editeur), TAV_CHAMP(Titre), TAV_CHAMP(Description),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(Url), TAV_CHAMP(ApiSupport),
                             TAV_CHAMP_DATE(DateAjout))

class TXiPanierRessourceKiosque_Base : public TXiClientServeur<TypePanierRessourceKiosque> {
    TAV_CLASSE_XI(TXiPanierRessourceKiosque_Base, TXiClientServeur_)
public:
    // The owners' tables are reached through the authors' genre association.
    explicit TXiPanierRessourceKiosque_Base(TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypePanierRessourceKiosque> *FIndexPanierRessource; // unique
    TIndexComparaison<TypePanierRessourceKiosque> *FIndexIndividu;
};

class TXiPanierRessourceKiosque : public TXiPanierRessourceKiosque_Base {
    TAV_CLASSE_XI(TXiPanierRessourceKiosque, TXiPanierRessourceKiosque_Base)
public:
    using TXiPanierRessourceKiosque_Base::TXiPanierRessourceKiosque_Base;

    // The entry with exactly these identifiers, case included; 0 when none.
    uint32_t NumeroDePanier(uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenreIndividu,
                            const QString &AIdKiosque, const QString &AIdRessourceAtomique) const;
    TCardinalDynArray PaniersDeProfesseur(uint32_t ANumeroProfesseur) const;
};
