#include "services/historique/ServiceHistorique.h"

#include "services/contrats/ServiceClasse.h"
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/EleveHistorique.h"
#include "school/familles/Historique.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/requetes/RequetesCalculMoyenne.h"

#include "data/base/ServicesBase.h"
#include "data/tables/references/Referencement.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <algorithm>

namespace {

bool EstComplet(const TypeHistorique &H) {
    return H.NumeroClasse != 0 && H.NumeroProfesseur != 0 && H.NumeroMatiere != 0;
}

TXiClientServeur_ *TableClasse(TBaseViVur &B, TypeGenreClasseHistorique G) {
    return G == CH_Classe ? static_cast<TXiClientServeur_ *>(B.XiClasse) : B.XiClasseHistorique;
}
TXiClientServeur_ *TableEleve(TBaseViVur &B, TypeGenreEleveHistorique G) {
    return G == EH_Eleve ? static_cast<TXiClientServeur_ *>(B.XiEleve) : B.XiEleveHistorique;
}
TXiClientServeur_ *TableProfesseur(TBaseViVur &B, TypeGenreProfesseurHistorique G) {
    return G == PH_Professeur ? static_cast<TXiClientServeur_ *>(B.XiProfesseur)
                              : B.XiProfesseurHistorique;
}

// 0 stands for no reference where the table allows it.
void VerifierReference(const TCustomXi *ATable, uint32_t ANumero, bool AZeroAccepte) {
    ATable->VerifierExistence(ANumero, AZeroAccepte);
}

} // namespace

void TServiceHistorique::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *historiques = base.XiHistorique;
    const auto info = InfoServiceInvocableAuto<IServiceHistorique>();
    for (const char *m : {"CreerSurModele", "AjouterLHistorique", "Modifier"})
        info->GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(QStringLiteral("AHistorique"),
                                             ::Creer<TSerialisateurParametreArticle>(historiques));
    LierNumerosArticle(*info, {"CreerSurModele"}, "ANumeroCree", historiques);
    LierNumerosArticle(*info, {"AjouterLHistorique"}, "ANumerosCrees.Elements", historiques);
    LierNumerosArticle(*info,
                       {"Modifier", "ModifierIdentPere", "ModifierNumeroClasse",
                        "ModifierNumeroMetaMatiere", "ModifierNumeroMatiere",
                        "ModifierNumeroNiveau", "ModifierNumeroEleve", "ModifierNumeroProfesseur"},
                       "ANumeroHistorique", historiques);
    LierNumerosArticle(*info, {"ModifierNumeroMetaMatiereTableau", "ModifierNumeroMatiereTableau"},
                       "ATableauHistorique.Elements", historiques);
    LierNumerosArticle(*info, {"Supprimer", "SupprimerTableau"}, "ATableauHistoriques.Elements",
                       historiques);
    // The class, pupil and teacher numbers follow their genre parameter.
    const auto coupler = [&](const char *AMethode, const char *ANumero, const char *AGenre,
                             const QList<TXiClientServeur_ *> &ATables) {
        TInfoMethodeServiceInvocable *m = info->GetMethodeDeNom(QString::fromLatin1(AMethode));
        m->AffecterSerialisateurParametre(QString::fromLatin1(ANumero),
                                          ::Creer<TSerialisateurNumeroEtGenreArticle>(ATables));
        m->AjouterCouplage(QString::fromLatin1(ANumero), QString::fromLatin1(AGenre));
    };
    coupler("ModifierNumeroClasse", "ANumeroClasse", "AGenreClasseHistorique",
            {base.XiClasse, base.XiClasseHistorique});
    coupler("ModifierNumeroEleve", "ANumeroEleve", "AGenreEleveHistorique",
            {base.XiEleve, base.XiEleveHistorique});
    coupler("ModifierNumeroProfesseur", "ANumeroProfesseur", "AGenreProfesseurHistorique",
            {base.XiProfesseur, base.XiProfesseurHistorique});
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceHistoriqueVerifie::IID));
}

void TServiceHistorique::CreerSurModele(TypeHistorique &AHistorique, uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiHistorique->Creer(AHistorique);
}

uint32_t TServiceHistorique::CreerDansFamille(TypeHistorique &AHistorique) {
    uint32_t cree = 0;
    CreerSurModele(AHistorique, cree);
    FCrees.Add(cree);
    if (AHistorique.EstPere)
        ModifierIdentPere(cree, BaseViVur()->XiHistorique->GetExistant(cree).Ident);
    return cree;
}

uint32_t TServiceHistorique::Cumuler(const TypeHistorique &AAjout, TypeHistorique &ACible,
                                     uint32_t ANumero, bool ACompletRequis) {
    TBaseViVur &base = *BaseViVur();
    if (AAjout.NumeroMatiere != ACible.NumeroMatiere) ACible.NumeroMatiere = 0;
    if (AAjout.GenreClasseHistorique != ACible.GenreClasseHistorique ||
        AAjout.NumeroClasse != ACible.NumeroClasse) {
        ACible.GenreClasseHistorique = CH_Classe;
        ACible.NumeroClasse = 0;
    }
    if (AAjout.GenreProfesseurHistorique != ACible.GenreProfesseurHistorique ||
        AAjout.NumeroProfesseur != ACible.NumeroProfesseur) {
        ACible.GenreProfesseurHistorique = PH_Professeur;
        ACible.NumeroProfesseur = 0;
    }
    if (ACompletRequis && !EstComplet(ACible)) ANumero = 0;
    // Occurrences summing to 0 would divide by zero: the target's averages then stay.
    if (ACible.Occurrence + 1 != 0) {
        const TypeNote bareme = std::max(ACible.Bareme, AAjout.Bareme);
        const auto moyenne = [&](TypeNote ACibleNote, TypeNote AAjoutNote) {
            return base.RequetesCalculMoyenne->MoyenneDeDeuxNotes(
                ACibleNote, AAjoutNote, TypeCoefficient(ACible.Occurrence), TypeCoefficient(1),
                ACible.Bareme, AAjout.Bareme, bareme);
        };
        ACible.MoyenneClasse = moyenne(ACible.MoyenneClasse, AAjout.MoyenneClasse);
        const bool deuxValides =
            EstNoteValide(ACible.MoyenneEleve) && EstNoteValide(AAjout.MoyenneEleve);
        ACible.MoyenneEleve = moyenne(ACible.MoyenneEleve, AAjout.MoyenneEleve);
        ACible.MoyenneEleveDeliberee =
            moyenne(ACible.MoyenneEleveDeliberee, AAjout.MoyenneEleveDeliberee);
        ACible.Bareme = bareme;
        if (deuxValides) ++ACible.Occurrence;
    } else if (EstNoteValide(ACible.MoyenneEleve) && EstNoteValide(AAjout.MoyenneEleve)) {
        ++ACible.Occurrence;
    }
    if (AAjout.NumeroNiveauDAcquisition == 0 || ACible.NumeroNiveauDAcquisition == 0)
        ACible.NumeroNiveauDAcquisition = 0;
    else
        ACible.NumeroNiveauDAcquisition = base.XiNiveauDAcquisition->MeilleurNiveau(
            {AAjout.NumeroNiveauDAcquisition, ACible.NumeroNiveauDAcquisition});
    if (!ACible.AppreciationAnnuelle.isEmpty() && !AAjout.AppreciationAnnuelle.isEmpty())
        ACible.AppreciationAnnuelle += QStringLiteral("\r\n");
    ACible.AppreciationAnnuelle += AAjout.AppreciationAnnuelle;
    if (ANumero == 0) return CreerDansFamille(ACible);
    base.XiHistorique->Modifier(ANumero, ACible);
    return ANumero;
}

void TServiceHistorique::AjouterLHistorique(TypeHistorique &AHistorique,
                                            TCardinalDynArray &ANumerosCrees) {
    ANumerosCrees.clear();
    if (!EstNoteValide(AHistorique.MoyenneEleve) &&
        !EstNoteValide(AHistorique.MoyenneEleveDeliberee) &&
        AHistorique.AppreciationAnnuelle.isEmpty() && AHistorique.NumeroNiveauDAcquisition == 0)
        throw ETentativeCreationHistoriqueVerole();
    TBaseViVur &base = *BaseViVur();
    TXiHistorique &table = *base.XiHistorique;
    FCrees.Clear();
    uint32_t pere = 0;
    for (const uint32_t n : table.TousLesNumeros()) {
        const TypeHistorique &h = table.GetExistant(n);
        if (h.EstPere && h.Annee == AHistorique.Annee &&
            h.NumeroNiveau == AHistorique.NumeroNiveau &&
            h.GenreEleveHistorique == AHistorique.GenreEleveHistorique &&
            h.NumeroEleve == AHistorique.NumeroEleve &&
            h.NumeroMetaMatiere == AHistorique.NumeroMetaMatiere &&
            h.Coefficient == AHistorique.Coefficient) {
            pere = n;
            break;
        }
    }
    try {
        TGardeTransaction transaction(base);
        TypeHistorique p{};
        if (pere == 0 || !table.Existe(pere)) {
            CreerDansFamille(AHistorique);
        } else if (p = table.GetExistant(pere); EstComplet(p)) {
            TypeHistorique copie = p;
            const uint32_t n = Cumuler(AHistorique, copie, pere, true);
            if (n != pere) {
                AHistorique.IdentHistoriquePere = table.GetExistant(n).Ident;
                AHistorique.EstPere = false;
                ModifierIdentPere(pere, AHistorique.IdentHistoriquePere);
                CreerDansFamille(AHistorique);
            }
        } else {
            TypeHistorique cible = p;
            if (Cumuler(AHistorique, cible, pere, false) != pere) throw EErreurCumuleHistorique();
            AHistorique.IdentHistoriquePere = p.Ident;
            AHistorique.EstPere = false;
            const uint32_t jumeau = table.TrouverHistorique(
                AHistorique.Annee, AHistorique.NumeroNiveau, AHistorique.GenreEleveHistorique,
                AHistorique.NumeroEleve, AHistorique.NumeroMetaMatiere, AHistorique.Coefficient,
                AHistorique.NumeroMatiere, AHistorique.GenreProfesseurHistorique,
                AHistorique.NumeroProfesseur, AHistorique.GenreClasseHistorique,
                AHistorique.NumeroClasse);
            if (jumeau != 0 && jumeau != pere && table.Existe(jumeau)) {
                TypeHistorique j = table.GetExistant(jumeau);
                Cumuler(AHistorique, j, jumeau, false);
            } else {
                CreerDansFamille(AHistorique);
            }
        }
        transaction.Valider();
    } catch (...) {
        FCrees.Clear();
        throw;
    }
    for (const uint32_t n : FCrees) ANumerosCrees.append(n);
    FCrees.Clear();
}

void TServiceHistorique::Modifier(uint32_t ANumeroHistorique, TypeHistorique &AHistorique) {
    TXiHistorique &table = *BaseViVur()->XiHistorique;
    AHistorique.Ident = table.GetExistant(ANumeroHistorique).Ident;
    table.Modifier(ANumeroHistorique, AHistorique);
}

void TServiceHistorique::ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) {
    TXiHistorique &table = *BaseViVur()->XiHistorique;
    const uint32_t pere = AIdentPere == 0 ? 0 : table.NumeroDeIdent(AIdentPere);
    table.VerifierExistence(pere, false);
    ModifierArticle(table, ANumeroHistorique, [&](TypeHistorique &H) {
        H.IdentHistoriquePere = AIdentPere;
        H.EstPere = H.Ident == AIdentPere;
    });
}

void TServiceHistorique::ModifierNumeroClasse(uint32_t ANumeroHistorique,
                                              TypeGenreClasseHistorique AGenreClasseHistorique,
                                              uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    VerifierReference(TableClasse(base, AGenreClasseHistorique), ANumeroClasse, true);
    ModifierArticle(*base.XiHistorique, ANumeroHistorique, [&](TypeHistorique &H) {
        H.GenreClasseHistorique = AGenreClasseHistorique;
        H.NumeroClasse = ANumeroClasse;
    });
}

void TServiceHistorique::ModifierNumeroMetaMatiere(uint32_t ANumeroHistorique,
                                                   uint32_t ANumeroMetaMatiere) {
    TBaseViVur &base = *BaseViVur();
    VerifierReference(base.XiMetaMatiere, ANumeroMetaMatiere, true);
    ModifierArticle(*base.XiHistorique, ANumeroHistorique,
                    [&](TypeHistorique &H) { H.NumeroMetaMatiere = ANumeroMetaMatiere; });
}

void TServiceHistorique::ParcourirEnTransaction(std::span<const uint32_t> ANumeros,
                                                TypeOptionOperationTableau AOption,
                                                const std::function<void(uint32_t)> &AElement) {
    TBaseViVur &base = *BaseViVur();
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(base);
    ParcourirTableau(AElement, ANumeros, AOption, CreerResultatModificationTableauPartielle(false),
                     base.XiHistorique);
    if (transaction) transaction->Valider();
}

void TServiceHistorique::ModifierNumeroMetaMatiereTableau(
    std::span<const uint32_t> ATableauHistorique, uint32_t ANumeroMetaMatiere,
    TypeOptionOperationTableau AOption) {
    ParcourirEnTransaction(ATableauHistorique, AOption, [&](uint32_t ANumero) {
        ModifierNumeroMetaMatiere(ANumero, ANumeroMetaMatiere);
    });
}

void TServiceHistorique::ModifierNumeroMatiere(uint32_t ANumeroHistorique,
                                               uint32_t ANumeroMatiere) {
    TBaseViVur &base = *BaseViVur();
    VerifierArticleModifiable(base.XiHistorique, ANumeroHistorique);
    VerifierReference(base.XiMatiere, ANumeroMatiere, true);
    ModifierArticle(*base.XiHistorique, ANumeroHistorique,
                    [&](TypeHistorique &H) { H.NumeroMatiere = ANumeroMatiere; });
}

void TServiceHistorique::ModifierNumeroMatiereTableau(std::span<const uint32_t> ATableauHistorique,
                                                      uint32_t ANumeroMatiere,
                                                      TypeOptionOperationTableau AOption) {
    ParcourirEnTransaction(ATableauHistorique, AOption, [&](uint32_t ANumero) {
        ModifierNumeroMatiere(ANumero, ANumeroMatiere);
    });
}

void TServiceHistorique::ModifierNumeroNiveau(uint32_t ANumeroHistorique, uint32_t ANumeroNiveau) {
    TBaseViVur &base = *BaseViVur();
    VerifierReference(base.XiNiveau, ANumeroNiveau, true);
    ModifierArticle(*base.XiHistorique, ANumeroHistorique,
                    [&](TypeHistorique &H) { H.NumeroNiveau = ANumeroNiveau; });
}

void TServiceHistorique::ModifierNumeroEleve(uint32_t ANumeroHistorique,
                                             TypeGenreEleveHistorique AGenreEleveHistorique,
                                             uint32_t ANumeroEleve) {
    TBaseViVur &base = *BaseViVur();
    VerifierReference(TableEleve(base, AGenreEleveHistorique), ANumeroEleve, false);
    ModifierArticle(*base.XiHistorique, ANumeroHistorique, [&](TypeHistorique &H) {
        H.GenreEleveHistorique = AGenreEleveHistorique;
        H.NumeroEleve = ANumeroEleve;
    });
}

void TServiceHistorique::ModifierNumeroProfesseur(
    uint32_t ANumeroHistorique, TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
    uint32_t ANumeroProfesseur) {
    TBaseViVur &base = *BaseViVur();
    VerifierReference(TableProfesseur(base, AGenreProfesseurHistorique), ANumeroProfesseur, true);
    ModifierArticle(*base.XiHistorique, ANumeroHistorique, [&](TypeHistorique &H) {
        H.GenreProfesseurHistorique = AGenreProfesseurHistorique;
        H.NumeroProfesseur = ANumeroProfesseur;
    });
}

void TServiceHistorique::Supprimer(std::span<const uint32_t> ATableauHistoriques) {
    TBaseViVur &base = *BaseViVur();
    TXiHistorique &table = *base.XiHistorique;
    for (const uint32_t n : ATableauHistoriques) table.VerifierExistence(n, false);
    TGardeTransaction transaction(base);
    TypeEnsembleCardinal ensemble(ATableauHistoriques);
    for (bool change = true; change;) {
        change = false;
        for (const uint32_t n : TypeEnsembleCardinal(ensemble)) {
            if (table.EstPere(n))
                for (const uint32_t fils : table.HistoriquesFils(n)) change |= ensemble.Add(fils);
            else
                for (const uint32_t r : table.Referencements().ReferencantsDansTable(n, table))
                    change |= ensemble.Add(r);
        }
    }
    TCardinalDynArray numeros;
    for (const uint32_t n : ensemble) numeros.append(n);
    table.Supprimer(numeros);
    transaction.Valider();
}

TPtr<IResultat> TServiceHistorique::SupprimerTableau(std::span<const uint32_t> ATableauHistoriques,
                                                     TypeOptionOperationTableau AOption) {
    const TPtr<IResultat> r =
        AppliquerSurTableau([this](std::span<const uint32_t> ATableau) { Supprimer(ATableau); },
                            ATableauHistoriques, AOption, BaseViVur()->XiHistorique);
    SupprimerRessourcesHistoriquesNonReferencees();
    return r;
}

void TServiceHistorique::SupprimerRessourcesHistoriquesNonReferencees() {
    TBaseViVur &base = *BaseViVur();
    const auto orphelins = [](const TXiClientServeur_ &ATable) {
        TCardinalDynArray r;
        for (const uint32_t n : ATable.TousLesNumeros())
            if (!ATable.Referencements().EstReference(n)) r.append(n);
        return r;
    };
    if (const TCardinalDynArray p = orphelins(*base.XiProfesseurHistorique); !p.isEmpty())
        DonnerService<IServiceProfesseurHistorique>(base)->SupprimerTableau(p,
                                                                            OOT_ContinuerSiErreur);
    if (const TCardinalDynArray e = orphelins(*base.XiEleveHistorique); !e.isEmpty())
        DonnerService<IServiceEleveHistorique>(base)->SupprimerTableau(e, OOT_ContinuerSiErreur);
    if (const TCardinalDynArray c = orphelins(*base.XiClasseHistorique); !c.isEmpty())
        DonnerService<IServiceClasseHistorique>(base)->SupprimerTableau(c, OOT_ContinuerSiErreur);
}
