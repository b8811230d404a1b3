#include "services/groupes/ServiceGroupe.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/requetes/RequetesContrat.h"
#include "school/requetes/RequetesGroupe.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/Locale.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

// The colour of a group created by name: a pale yellow.
constexpr TColor CouleurCreation = 0x99FFFF;

bool MemeNom(const QString &A, const QString &B) {
    return ComparerTexteLocale(A, B, OptionComparaisonSansCasse) == 0;
}

} // namespace

void TServiceGroupe::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *groupes = base.XiGroupe;
    const auto info = InfoServiceInvocableAuto<IServiceGroupe>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AGroupe"),
                                         ::Creer<TSerialisateurParametreArticle>(groupes));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer", "CreerParRepartition"}, "ANumeroCree",
                       groupes);
    LierNumerosArticle(*info,
                       {"ModifierNomTav", "ModifierNomDorvane", "ModifierNomsTavetDorvane",
                        "ModifierEffectif", "ModifierNiveau", "ModifierCouleur", "ModifierContrat",
                        "MettreAJourContratSiNecessaire", "ModifierMAJAutoDepuisTav",
                        "ModifierGenreNotation", "ActualiserGenreNotation", "ModifierCreeDansTav"},
                       "ANumeroGroupe", groupes);
    LierNumerosArticle(*info,
                       {"ReinitialiserNomDorvaneTableau", "ModifierEffectifTableau",
                        "ModifierNiveauTableau", "ModifierCouleurTableau",
                        "ModifierCouleurAutoTableau", "ModifierContratTableau",
                        "MettreAJourContratTableauSiNecessaire", "ModifierCreeDansTavTableau"},
                       "ATableauGroupes.Elements", groupes);
    LierNumerosArticle(*info, {"ModifierNiveau", "ModifierNiveauTableau"}, "ANumeroNiveau",
                       base.XiNiveau);
    LierNumerosArticle(*info, {"ModifierContrat", "ModifierContratTableau"}, "ANumeroContrat",
                       base.XiContrat);
    LierNumerosArticle(*info, {"MettreAJourContratDeClasse"}, "ANumeroClasse", base.XiClasse);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

template <class F> void TServiceGroupe::Changer(uint32_t AGroupe, F AChanger) {
    TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    VerifierArticleModifiable(&groupes, AGroupe);
    ModifierArticle(groupes, AGroupe, AChanger);
}

TPtr<IResultat> TServiceGroupe::PourChaque(const std::function<void(uint32_t)> &AElement,
                                           std::span<const uint32_t> AGroupes,
                                           TypeOptionOperationTableau AOption) {
    return ParcourirTableau(AElement, AGroupes, AOption,
                            CreerResultatModificationTableauPartielle(false),
                            BaseViVur()->XiGroupe);
}

void TServiceGroupe::CreerSurModele(TypeGroupe &AGroupe, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiGroupe->Creer(AGroupe);
}

void TServiceGroupe::Creer(const QString &ANom, bool ACreeParTav, bool AMAJAutoDepuisTav,
                           uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TXiGroupe &groupes = *base.XiGroupe;
    TypeGroupe g = groupes.Defaut();
    if (ACreeParTav) {
        g.NomTav = ANom;
        g.NomDorvane = groupes.NomDorvaneLibre(ANom);
        g.NumeroNiveau = base.XiNiveau->NumeroNiveauDeNomDeClasse(ANom);
    } else {
        g.NomDorvane = ANom;
        g.NomTav = groupes.NomTavLibre(ANom);
    }
    g.CreeDansTav = ACreeParTav;
    g.MAJAutoDepuisTav = AMAJAutoDepuisTav;
    g.GenreNotation = TypeGenreNotation::Aucun;
    g.Couleur = CouleurCreation;
    ANumeroCree = groupes.Creer(g);
}

void TServiceGroupe::CreerParRepartition(const QString &ANom, uint32_t &ANumeroCree) {
    TBaseViVur &base = *BaseViVur();
    TXiGroupe &groupes = *base.XiGroupe;
    TypeGroupe g = groupes.Defaut();
    g.NomTav = ANom;
    g.NomDorvane = groupes.NomDorvaneLibre(ANom);
    g.CreeDansTav = true;
    g.CreeParRepartition = true;
    g.NumeroNiveau = base.XiNiveau->NumeroNiveauDeNomDeClasse(ANom);
    g.Couleur = 0;
    ANumeroCree = groupes.Creer(g);
}

void TServiceGroupe::ModifierNomTav(uint32_t ANumeroGroupe, const QString &ANomTav) {
    const TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    Changer(ANumeroGroupe, [&](TypeGroupe &G) {
        // The Dorvane name follows unless the user typed one for a group made here.
        if (!G.CreeDansTav || MemeNom(G.NomDorvane, G.NomTav) ||
            G.NomDorvane == groupes.NomDorvaneLibre(G.NomTav, ANumeroGroupe))
            G.NomDorvane = groupes.NomDorvaneLibre(ANomTav, ANumeroGroupe);
        G.NomTav = ANomTav;
    });
}

void TServiceGroupe::ModifierNomDorvane(uint32_t ANumeroGroupe, const QString &ANomDorvane) {
    const TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    Changer(ANumeroGroupe, [&](TypeGroupe &G) {
        if (!G.CreeDansTav) G.NomTav = groupes.NomTavLibre(ANomDorvane, ANumeroGroupe);
        G.NomDorvane = ANomDorvane;
    });
}

TPtr<IResultat>
TServiceGroupe::ReinitialiserNomDorvaneTableau(std::span<const uint32_t> ATableauGroupes,
                                               TypeOptionOperationTableau AOption) {
    const TXiGroupe &groupes = *BaseViVur()->XiGroupe;
    return PourChaque(
        [&](uint32_t AGroupe) {
            const TypeGroupe g = groupes.GetExistant(AGroupe);
            ModifierNomDorvane(AGroupe, groupes.NomDorvaneLibre(g.NomTav, AGroupe));
        },
        ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierNomsTavetDorvane(uint32_t ANumeroGroupe, const QString &ANomTav,
                                              const QString &ANomDorvane) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) {
        G.NomTav = ANomTav;
        G.NomDorvane = ANomDorvane;
    });
}

void TServiceGroupe::ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.Effectif = AEffectif; });
}

TPtr<IResultat> TServiceGroupe::ModifierEffectifTableau(std::span<const uint32_t> ATableauGroupes,
                                                        uint32_t AEffectif,
                                                        TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierEffectif(AGroupe, AEffectif); },
                      ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) {
    BaseViVur()->XiNiveau->VerifierExistence(ANumeroNiveau, true);
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.NumeroNiveau = ANumeroNiveau; });
}

TPtr<IResultat> TServiceGroupe::ModifierNiveauTableau(std::span<const uint32_t> ATableauGroupes,
                                                      uint32_t ANumeroNiveau,
                                                      TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierNiveau(AGroupe, ANumeroNiveau); },
                      ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierCouleur(uint32_t ANumeroGroupe, TColor ACouleur) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.Couleur = ACouleur; });
}

TPtr<IResultat> TServiceGroupe::ModifierCouleurTableau(std::span<const uint32_t> ATableauGroupes,
                                                       TColor ACouleur,
                                                       TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierCouleur(AGroupe, ACouleur); },
                      ATableauGroupes, AOption);
}

TPtr<IResultat>
TServiceGroupe::ModifierCouleurAutoTableau(std::span<const uint32_t> ATableauGroupes,
                                           TypeOptionOperationTableau AOption) {
    QRandomGenerator hasard{uint32_t(QDateTime::currentMSecsSinceEpoch())};
    return PourChaque(
        [&](uint32_t AGroupe) {
            const uint32_t rouge = hasard.bounded(256u);
            const uint32_t vert = hasard.bounded(256u);
            const uint32_t bleu = hasard.bounded(256u);
            ModifierCouleur(AGroupe, TColor(rouge + vert * 256 + bleu * 65536));
        },
        ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) {
    BaseViVur()->XiContrat->VerifierExistence(ANumeroContrat, true);
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.NumeroContrat = ANumeroContrat; });
}

TPtr<IResultat> TServiceGroupe::ModifierContratTableau(std::span<const uint32_t> ATableauGroupes,
                                                       uint32_t ANumeroContrat,
                                                       TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierContrat(AGroupe, ANumeroContrat); },
                      ATableauGroupes, AOption);
}

void TServiceGroupe::MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) {
    TBaseViVur &base = *BaseViVur();
    if (!base.XiEtablissementBase->ExisteEtablissementSTSWEB() ||
        !base.RequetesGroupe->GenresEtablissementDeGroupe(ANumeroGroupe).Contient(SE_Prive))
        return;
    VerifierArticleModifiable(base.XiGroupe, ANumeroGroupe);
    const uint32_t actuel = base.XiGroupe->GetExistant(ANumeroGroupe).NumeroContrat;
    uint32_t commun = actuel;
    if (!base.RequetesContrat->ContratDuGroupeConforme(ANumeroGroupe, commun) && commun != actuel)
        ModifierContrat(ANumeroGroupe, commun);
}

TPtr<IResultat>
TServiceGroupe::MettreAJourContratTableauSiNecessaire(std::span<const uint32_t> ATableauGroupes,
                                                      TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { MettreAJourContratSiNecessaire(AGroupe); },
                      ATableauGroupes, AOption);
}

void TServiceGroupe::ModifierMAJAutoDepuisTav(uint32_t ANumeroGroupe, bool AMAJAutoDepuisTav) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.MAJAutoDepuisTav = AMAJAutoDepuisTav; });
}

void TServiceGroupe::ModifierGenreNotation(uint32_t ANumeroGroupe,
                                           TypeGenreNotation AGenreNotation) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.GenreNotation = AGenreNotation; });
}

void TServiceGroupe::ActualiserGenreNotation(uint32_t ANumeroGroupe) {
    VerifierArticleModifiable(BaseViVur()->XiGroupe, ANumeroGroupe);
    ModifierGenreNotation(ANumeroGroupe,
                          BaseViVur()->RequetesGroupe->GenreNotationDeGroupe(ANumeroGroupe));
}

void TServiceGroupe::MettreAJourContratDeClasse(uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    base.XiClasse->VerifierExistence(ANumeroClasse, true);
    const TXiEtablissementBase &etablissements = *base.XiEtablissementBase;
    if (!etablissements.ExisteEtablissementSTSWEB() ||
        !etablissements.ExisteStatutEtablissement(SE_Prive))
        return;
    TCardinalDynArray groupes;
    for (const uint32_t g : base.RequetesGroupe->GroupesDeClasse(ANumeroClasse)) groupes.append(g);
    if (!groupes.isEmpty()) MettreAJourContratTableauSiNecessaire(groupes, OOT_ContinuerSiErreur);
}

void TServiceGroupe::ModifierCreeDansTav(uint32_t ANumeroGroupe, bool ACreeDansTav) {
    Changer(ANumeroGroupe, [&](TypeGroupe &G) { G.CreeDansTav = ACreeDansTav; });
}

TPtr<IResultat>
TServiceGroupe::ModifierCreeDansTavTableau(std::span<const uint32_t> ATableauGroupes,
                                           bool ACreeDansTav, TypeOptionOperationTableau AOption) {
    return PourChaque([&](uint32_t AGroupe) { ModifierCreeDansTav(AGroupe, ACreeDansTav); },
                      ATableauGroupes, AOption);
}
