#include "stored/enseignements/NetEnseignementLivretScolaire.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/MetaMatiere.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/etablissement/Filiere.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

namespace {

const QString KConvertisseurHorsLivret =
    QStringLiteral("C_Cvt_SuppressionDesEnseignementsHorsLivretAvant26");

template <class TNet>
void CopierCommun(const TNet &ANet, TypeEnseignementLivretScolaire &AArticle) {
    AArticle.Ident = ANet.Ident;
    AArticle.ModaliteDElection = ANet.ModaliteDElection;
    AArticle.EvaluationObligatoire = ANet.EvaluationObligatoire;
    AArticle.AppreciationObligatoire = ANet.AppreciationObligatoire;
    AArticle.NotationAutorisee = ANet.NotationAutorisee;
}

uint32_t LireReference(const TNetViVur &ANet, const TXiClientServeur_ *ATable, uint32_t AIdent,
                       TPtr<IErreur> &AErreurs) {
    return TraduireIdentEnNumero(ATable, AIdent, true, &ANet, AErreurs);
}

template <class TNet>
void LireAvant26(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNet &AStocke,
                 TypeEnseignementLivretScolaire &AArticle) {
    const TBaseViVur *b = ANet.BaseViVur();
    CopierCommun(AStocke, AArticle);
    AArticle.NumeroFiliere =
        LireReference(ANet, b ? b->XiFiliere : nullptr, AStocke.IdentFiliere, AErreurs);
    AArticle.NumeroMetaMatiere =
        LireReference(ANet, b ? b->XiMetaMatiere : nullptr, AStocke.IdentMetaMatiere, AErreurs);
    AArticle.GenreEnseignement = GenreEnseignementDAvant2017(uint8_t(AStocke.GenreEnseignement));
    AArticle.RangAffichage = AStocke.RangAffichage;
}

} // namespace

TypeGenreEnseignement GenreEnseignementDAvant2017(uint8_t AGenre) {
    switch (AGenre) {
    case EnsLvSpecifiqueAvant2017: return EnsSectionLinguistique;
    case EnsLVFacultativeAvant2017: return EnsLVFacultative;
    default: return TypeGenreEnseignement(AGenre);
    }
}

void TNetEnseignementLivretScolaire::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetEnseignementLivretScolaire &ANet,
    TypeEnseignementLivretScolaire &AArticle, uint8_t) {
    const TBaseViVur *b = BaseViVur();
    CopierCommun(ANet, AArticle);
    AArticle.NumeroFiliere =
        LireReference(*this, b ? b->XiFiliere : nullptr, ANet.IdentFiliere, AErreurs);
    AArticle.NumeroMetaMatiere =
        LireReference(*this, b ? b->XiMetaMatiere : nullptr, ANet.IdentMetaMatiere, AErreurs);
    AArticle.GenreEnseignement = ANet.GenreEnseignement;
    AArticle.RangAffichage = ANet.RangAffichage;
    AArticle.RegleRemplissage = ANet.RegleRemplissage;
}

void TNetEnseignementLivretScolaire::ConvertirVersNet(
    TPtr<IErreur> &AErreurs, const TypeEnseignementLivretScolaire &AArticle,
    TypeNetEnseignementLivretScolaire &ANet, uint8_t, uint32_t) {
    const TBaseViVur *b = BaseViVur();
    ANet.Ident = AArticle.Ident;
    ANet.IdentFiliere = TraduireNumeroEnIdent(b ? b->XiFiliere : nullptr, AArticle.NumeroFiliere,
                                              true, this, AErreurs);
    ANet.IdentMetaMatiere = TraduireNumeroEnIdent(b ? b->XiMetaMatiere : nullptr,
                                                  AArticle.NumeroMetaMatiere, true, this, AErreurs);
    ANet.GenreEnseignement = AArticle.GenreEnseignement;
    ANet.RangAffichage = AArticle.RangAffichage;
    ANet.RegleRemplissage = AArticle.RegleRemplissage;
    ANet.ModaliteDElection = AArticle.ModaliteDElection;
    ANet.EvaluationObligatoire = AArticle.EvaluationObligatoire;
    ANet.AppreciationObligatoire = AArticle.AppreciationObligatoire;
    ANet.NotationAutorisee = AArticle.NotationAutorisee;
}

void TNetEnseignementLivretScolaireAvant2017::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetEnseignementLivretScolaireAvant2017 &ANet,
    TypeEnseignementLivretScolaire &AArticle, uint8_t) {
    LireAvant26(*this, AErreurs, ANet, AArticle);
    AArticle.RegleRemplissage = ANet.RegleRemplissage;
}

void TNetEnseignementLivretScolaireAvant26_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetEnseignementLivretScolaireAvant26_0_0 &ANet,
    TypeEnseignementLivretScolaire &AArticle, uint8_t) {
    LireAvant26(*this, AErreurs, ANet, AArticle);
    if (ANet.GenreEnseignement == EnsHorsLivretAvant26_0_0) {
        AArticle.GenreEnseignement = EnsAutres;
        AArticle.RangAffichage = int32_t(AArticle.NumeroMetaMatiere);
        const TPtr<IInterface> c =
            Convertisseurs() ? Convertisseurs()->Get(KConvertisseurHorsLivret) : nullptr;
        if (auto *hors = dynamic_cast<TConvertisseurEnseignementAvantVuz26 *>(c.get()))
            hors->Ajouter(ANet.Ident, AArticle.NumeroMetaMatiere);
    }
    AArticle.RegleRemplissage = ANet.RegleRemplissage == trrlsR04Av26
                                    ? trrlsR06
                                    : TypeRegleRemplissageLivretSolaire(ANet.RegleRemplissage);
}

void TConvertisseurEnseignementAvantVuz26::TraiterPostLecture(TPtr<IErreur> &AErreurs) {
    if (!FBase || !FBase->XiEnseignementLivretScolaire) return;
    TXiEnseignementLivretScolaire &enseignements = *FBase->XiEnseignementLivretScolaire;
    // The rows of the services' deletions (IServiceEnseignementLivretScolaire.Supprimer,
    // IServiceCorrespondanceLivretScolaire.SupprimerTableau going on after a refusal).
    for (const uint32_t ident : FEnseignements.Items())
        if (const uint32_t n = enseignements.NumeroDeIdent(ident)) try {
                enseignements.Supprimer(TCardinalDynArray{n});
            } catch (const std::exception &e) {
                AjouterErreurFille(NouvelleErreur(MessageExceptionVerification(e)), AErreurs);
            }
    TXiCorrespondanceLivretScolaire *correspondances = FBase->XiCorrespondanceLivretScolaire;
    if (!correspondances) return;
    for (const uint32_t metaMatiere : FMetaMatieres.Items())
        for (const uint32_t n : correspondances->TousLesNumeros()) {
            if (correspondances->GetArticleExistant(n)->NumeroMetaMatiere != metaMatiere) continue;
            try {
                correspondances->Supprimer(TCardinalDynArray{n});
            } catch (const std::exception &) {
                // As the array deletion's result, a refused correspondence is not looked at.
            }
        }
}

TNetXi *TInstanciateurEnseignementLivretScolaire::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    const TypeVersion version = ABase.VersionBase();
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(version,
                     {{{26, 0, 0, 0}, ClasseNetXi<TNetEnseignementLivretScolaireAvant26_0_0>()},
                      {{2017, 0, 0, 0}, ClasseNetXi<TNetEnseignementLivretScolaireAvant2017>()}},
                     ClasseNetXi<TNetEnseignementLivretScolaire>()),
        TXiEnseignementLivretScolaire::ClassType(), QStringLiteral("ENSEIGNEMENTLIVRETSCOLAIRE"),
        TypeVersion{23, 0, 0, 0}, ATaille, AOption, false);
    TDictionnaireConvertisseurs *convertisseurs = net ? ABase.Convertisseurs() : nullptr;
    if (convertisseurs && version < TypeVersion{26, 0, 0, 0})
        convertisseurs->AjouterConvertisseur(
            KConvertisseurHorsLivret,
            TPtr<IInterface>(Creer<TConvertisseurEnseignementAvantVuz26>(
                                 dynamic_cast<TBaseViVur *>(ABase.BaseXi()))
                                 ->CommeInterface()));
    return net;
}
