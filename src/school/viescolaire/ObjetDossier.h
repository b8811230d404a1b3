#pragma once

#include "core/graphisme/Couleurs.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreCategorieDossier.h"
#include "school/viescolaire/OrigineCreationObjetDossier.h"
#include "school/viescolaire/SousCategorieObjetDossier.h"

#include <QString>
#include <cstdint>

// The object of a pupil file or of a summons, per category of file.
struct TypeObjetDossier {
    uint32_t Ident;
    TypeOrigineCreationObjetDossier OrigineCreation;
    TypeGenreCategorieDossier GenreCategorieDossier;
    uint32_t NumeroSousCategorieObjetDossier; // 0: none
    QString Libelle;                          // unique within the category
    bool DossierObligatoire;                  // an event of this object must be filed
    TColor Couleur;
    bool PublicationWeb;
    bool Historique; // no longer offered for new events
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeObjetDossier, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(GenreCategorieDossier),
                             TAV_CHAMP(NumeroSousCategorieObjetDossier), TAV_CHAMP(Libelle),
                             TAV_CHAMP(DossierObligatoire), TAV_CHAMP(Couleur),
                             TAV_CHAMP(PublicationWeb), TAV_CHAMP(Historique))

class TXiObjetDossier_Base : public TXiClientServeur<TypeObjetDossier> {
    TAV_CLASSE_XI(TXiObjetDossier_Base, TXiClientServeur_)
public:
    explicit TXiObjetDossier_Base(TXiSousCategorieObjetDossier &ASousCategories);
    void DeclarerReferencements() override;

protected:
    TXiSousCategorieObjetDossier &FSousCategories;
    TIndexComparaison<TypeObjetDossier> *FIndexCategorieLibelle;
    TIndexComparaison<TypeObjetDossier> *FIndexSousCategorieCategorie;
    TIndexComparaison<TypeObjetDossier> *FIndexOrigine;
    TIndexComparaison<TypeObjetDossier> *FIndexCategorieLibelleSansCasse;
    TIndexComparaison<TypeObjetDossier> *FIndexCategorieHistorique;
};

class TXiObjetDossier : public TXiObjetDossier_Base {
    TAV_CLASSE_XI(TXiObjetDossier, TXiObjetDossier_Base)
public:
    static constexpr TColor CouleurParDefaut = 0xFFFFFF; // white

    explicit TXiObjetDossier(TXiSousCategorieObjetDossier &ASousCategories);

    // False for the reserved objects (sending a letter, the two absenteeism reports); a
    // missing object raises EExceptionArticleInexistant.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypeObjetDossier &ARecord) const override;

    // The reserved object of origin OCOD_Pre_Stage_EnvoieCourrier, set by whoever creates
    // the predefined objects; follows rollbacks, 0 after Vider or once its row goes.
    uint32_t NumeroObjetEnvoiCourrier() const { return FObjetEnvoiCourrier.Valeur(); }
    void SetNumeroObjetEnvoiCourrier(uint32_t ANumero) { FObjetEnvoiCourrier = ANumero; }

    uint32_t NumeroDeCategorieEtLibelle(TypeGenreCategorieDossier ACategorie,
                                        const QString &ALibelle) const;
    // 0 for the user's origin or when none.
    uint32_t NumeroDeOrigineCreation(TypeOrigineCreationObjetDossier AOrigine) const;
    TCardinalDynArray ObjetsDeSousCategorie(uint32_t ASousCategorie) const;
    // In label order.
    TCardinalDynArray ObjetsDeCategorie(TypeGenreCategorieDossier ACategorie) const;
    // Those still offered (not kept for history only).
    TCardinalDynArray ObjetsActuelsDeCategorie(TypeGenreCategorieDossier ACategorie) const;
    bool GetDossierObligatoire(uint32_t ANumero) const;
    bool GetPublicationWeb(uint32_t ANumero) const;
    bool GetHistorique(uint32_t ANumero) const;
    // White for a missing object.
    TColor GetCouleur(uint32_t ANumero) const;
    // CD_Aucun for a missing object.
    TypeGenreCategorieDossier GetGenreCategorieDossier(uint32_t ANumero) const;

private:
    bool EstReserve(uint32_t ANumero) const;

    TCelluleTransactionnelle FObjetEnvoiCourrier;
};
