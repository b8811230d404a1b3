/*
 * Declares the stored layout of a kiosk basket row and the table class that converts it. Unlike
 * the relations described by a reference array, this class overrides both conversions itself,
 * because its single reference depends on a genre and is restricted to one value of it. The other
 * fields pass through unchanged.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/PanierRessourceKiosque.h"

#include "core/dates/Times.h"

#include <QString>

#include <cstdint>

// "PANIERRESSOURCEKIOSQUE": only a teacher's basket names its individual (optional); any
// other genre gives 0 and "Article IndividuAuteur inexistant pour le genre".
struct TypeNetPanierRessourceKiosque {
    uint32_t Ident;
    // Decides how IdentIndividu is to be understood: the identifier has no meaning without the
    // genre stored beside it.
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t IdentIndividu;
    QString IdKiosque;
    QString IdEtab;
    QString IdRessourceCatalogue;
    QString IdRessourceAtomique;
    QString Editeur;
    QString Titre;
    QString Description;
    QString Commentaire;
    QString Url;
    // Copied as a whole in both directions, with no check of the values it holds.
    TypeGenresApiKiosque ApiSupport;
    TDateTime DateAjout;
};
// Lists the fields in the order of the struct; a field added to one has to be added to the other
// so that the description of the record stays complete.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPanierRessourceKiosque, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreIndividu), TAV_CHAMP(IdentIndividu),
                             TAV_CHAMP(IdKiosque), TAV_CHAMP(IdEtab),
                             TAV_CHAMP(IdRessourceCatalogue), TAV_CHAMP(IdRessourceAtomique),
                             TAV_CHAMP(Editeur), TAV_CHAMP(Titre), TAV_CHAMP(Description),
                             TAV_CHAMP(Commentaire), TAV_CHAMP(Url), TAV_CHAMP(ApiSupport),
                             TAV_CHAMP(DateAjout))

class TNetPanierRessourceKiosque
    : public TNetViVurType<TypePanierRessourceKiosque, TypeNetPanierRessourceKiosque> {
    TAV_CLASSE(TNetPanierRessourceKiosque, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // Reports problems through AErreurs rather than a return value, so a row whose individual
    // cannot be translated still has its other fields filled in.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPanierRessourceKiosque &ANet,
                            TypePanierRessourceKiosque &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePanierRessourceKiosque &AArticle,
                          TypeNetPanierRessourceKiosque &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;

private:
    // The teachers' table for a teacher, nil (the genre error) for any other genre.
    TXiClientServeur_ *TableIndividu(TypeGenreIndividuAuteur AGenre) const;
};

// Stored from 2017 whatever the product.
struct TInstanciateurPanierRessourceKiosque {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
