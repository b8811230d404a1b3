#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/RelationAssouplissementMatiereRessource.h"

#include <cstdint>

// "RELATIONASSOUPLISSEMENTMATIERERESSOURCE": a subject rule relaxed for a subject in a resource
// of any genre.
struct TypeNetRelationAssouplissementMatiereRessource {
    uint32_t Ident;
    TypeOrigineCreationRelationAssouplissementMatiereRessource OrigineCreation;
    TypeDiagnostic Diagnostic;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
    uint32_t IdentMatiere;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationAssouplissementMatiereRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Diagnostic),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(IdentMatiere))

class TNetRelationAssouplissementMatiereRessource
    : public TNetViVurType<TypeRelationAssouplissementMatiereRessource,
                           TypeNetRelationAssouplissementMatiereRessource> {
    TAV_CLASSE(TNetRelationAssouplissementMatiereRessource, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRelationAssouplissementMatiereRessource &ANet,
                            TypeRelationAssouplissementMatiereRessource &AArticle,
                            uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs,
                          const TypeRelationAssouplissementMatiereRessource &AArticle,
                          TypeNetRelationAssouplissementMatiereRessource &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// The empty relaxation (origin OCRAMR_Vide) over the empty class and the empty subject, whose
// number the table keeps.
class TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurRelationAssouplissementMatiereRessource {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
