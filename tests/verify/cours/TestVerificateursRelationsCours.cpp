#include "verify/cours/VerificateursRelationsCours.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceRelationAlternancePeriodeVerifiee.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/cahierdetextes/RelationDetachementCDTRessource.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/conseils/RelationConseilCoursMaintenu.h"
#include "school/cours/Alternance.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/Matiere.h"
#include "school/cours/PrefsOptim.h"
#include "school/cours/RelationAssouplissementMatiereRessource.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/RelationAbsenceRessourceProf.h"
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/horaires/Recreation.h"
#include "school/professeurs/Professeur.h"

#include "core/conteneurs/Domaine.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (const uint32_t s : ASemaines) d.AjouterCycle(s);
    return d;
}

struct TCasRelationsCours {
    const char *Nom;
    uint32_t Numero;
    const char16_t *Texte; // empty when the row passes
};

// Each faulty case's entry holds its text, a sound one has no entry; the correcting run
// deletes exactly the faulty rows and a second run finds nothing.
template <class V>
void VerifierSuppressions(TBaseEcoleEssai &ABase, TCustomXi *ATable,
                          std::span<const TCasRelationsCours> ACas) {
    const QString test = VerifierTable<V>(ABase, ATable, false);
    for (const TCasRelationsCours &c : ACas) {
        const QString entrees = EntreesDeLArticle(test, ATable->NomClasse(), c.Numero);
        if (*c.Texte)
            EXPECT_TRUE(entrees.contains(QString::fromUtf16(c.Texte))) << c.Nom << "\n"
                                                                       << test.toStdString();
        else
            EXPECT_TRUE(entrees.isEmpty()) << c.Nom << "\n" << test.toStdString();
    }
    VerifierTable<V>(ABase, ATable, true);
    for (const TCasRelationsCours &c : ACas)
        EXPECT_EQ(ATable->Existe(c.Numero), !*c.Texte) << c.Nom;
    EXPECT_EQ(VerifierTable<V>(ABase, ATable, false), QString());
}

struct VerificateursRelationsCours : TAnneeScolaireEssai {

    uint32_t Cours(TypeStatutCours AStatut, TypeDomaine ADomaine = DomainePlein,
                   TypeParenteCours AParente = CoursSimple) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &C) {
            C.StatutCours = AStatut;
            C.DomaineCours = ADomaine;
            C.Parente = AParente;
        });
    }
    uint32_t Etiquette(uint32_t ACours, uint32_t ACycle) {
        if (!FEtiquette) {
            TypeEtiquetteCours e = Base->XiEtiquetteCours->Defaut();
            e.Raison = e.Code = u"Sortie"_s;
            FEtiquette = Base->XiEtiquetteCours->Creer(e);
        }
        return Base->XiRelationCoursEtiquette->Creer(
            TypeRelationCoursEtiquette{0, ACours, FEtiquette, ACycle});
    }
    uint32_t FEtiquette = 0;
    uint32_t Substitution(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine) {
        return SubstituerCours(*Base, ANormal, ASubstitut, ADomaine);
    }
};

TEST_F(VerificateursRelationsCours, EtiquettesSurLesSemainesNonAssurees) {
    const uint32_t normal = Cours(EnseignementNormal);
    AnnulerCours(*Base, normal, cacManuelle, Semaines({5}));
    const uint32_t remplacement = Cours(EnseignementRemplacement, Semaines({7}));
    Substitution(normal, remplacement, Semaines({7}));
    const uint32_t exceptionnel = Cours(EnseignementRemplacement, Semaines({9}));
    const uint32_t conseil = Cours(ConseilDeClasse), disparu = Cours(EnseignementNormal);
    const uint32_t surDisparu = Etiquette(disparu, 3);
    Base->XiCours->SupprimerNumeros({disparu});
    const TCasRelationsCours cas[] = {
        {"normal annulé", Etiquette(normal, 5), u""},
        // Replaced in week 7 by the substitute.
        {"normal remplacé", Etiquette(normal, 7), u""},
        {"normal assuré", Etiquette(normal, 6), u"Etiquette sur cours normal non annulé"},
        {"remplacement dans ses semaines", Etiquette(remplacement, 7), u""},
        {"remplacement hors de ses semaines", Etiquette(remplacement, 8),
         u"soit hors domaine soit sur cours non exceptionnel"},
        {"exceptionnel hors de ses semaines", Etiquette(exceptionnel, 10), u""},
        {"conseil", Etiquette(conseil, 3), u""},
        {"cours disparu", surDisparu, u""},
    };
    EXPECT_TRUE(VerifierTable<TVerificateurRelationCoursEtiquette>(
                    *Base, Base->XiRelationCoursEtiquette, false)
                    .contains(u"Etiquette sur cours normal non annulé pour RelationCoursEtiquette "
                              u"numéro %1"_s.arg(cas[2].Numero)));
    VerifierSuppressions<TVerificateurRelationCoursEtiquette>(*Base, Base->XiRelationCoursEtiquette,
                                                              cas);
}

TEST_F(VerificateursRelationsCours, SubstitutionsCoursStatutsEtSemaines) {
    const uint32_t normal = Cours(EnseignementNormal), historique = Cours(EnseignementHistorique);
    const uint32_t premiereMoitie = Cours(EnseignementNormal, Semaines({1, 2, 3, 4}));
    const uint32_t avecHistoire = Cours(EnseignementNormal, Semaines({1, 2, 3, 4}));
    AnnulerCours(*Base, avecHistoire, cacHistorique, Semaines({30}));
    const auto remplacement = [&](TypeDomaine D) { return Cours(EnseignementRemplacement, D); };
    const TCasRelationsCours cas[] = {
        {"remplacement d'un normal",
         Substitution(normal, remplacement(Semaines({5})), Semaines({5})), u""},
        {"remplacement d'un historique",
         Substitution(historique, remplacement(Semaines({6})), Semaines({6})), u""},
        {"deux historiques",
         Substitution(historique, Cours(EnseignementHistorique, Semaines({7})), Semaines({7})),
         u"NumeroCoursNormal et NumeroCoursSubstitut tous deux historiques"},
        {"substitut normal",
         Substitution(normal, Cours(EnseignementNormal, Semaines({8})), Semaines({8})),
         u"NumeroCoursSubstitut de statut incorrect"},
        {"normal conseil",
         Substitution(Cours(ConseilDeClasse), remplacement(Semaines({9})), Semaines({9})),
         u"NumeroCoursNormal incorrect"},
        {"normal père",
         Substitution(Cours(EnseignementNormal, DomainePlein, CoursPere),
                      remplacement(Semaines({9})), Semaines({9})),
         u"NumeroCoursNormal incorrect"},
        {"hors des semaines du normal",
         Substitution(premiereMoitie, remplacement(Semaines({30})), Semaines({30})),
         u"NumeroCoursNormal incorrect"},
        // A history takes week 30 from the course: it can be substituted there.
        {"semaine prise par l'historique",
         Substitution(avecHistoire, remplacement(Semaines({30})), Semaines({30})), u""},
        {"semaines autres que le substitut",
         Substitution(normal, remplacement(Semaines({11, 12})), Semaines({11})),
         u"Le domaine de la relation est incohérent par rappport au domaine du substitut"},
        {"une semaine chacun", Substitution(normal, remplacement(Semaines({13})), Semaines({14})),
         u""},
    };
    VerifierSuppressions<TVerificateurRelationCoursSubstitut>(*Base, Base->XiRelationCoursSubstitut,
                                                              cas);
}

// Creates the asked link, or nothing when Inerte; deletes on the table.
class TFauxServiceLiens : public TObjetInterfacable,
                          public IServiceRelationAlternancePeriodeVerifiee {
    TAV_INTERFACES(TFauxServiceLiens, TObjetInterfacable, IServiceRelationAlternancePeriodeVerifiee)
public:
    explicit TFauxServiceLiens(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    bool Inerte = false;
    QList<TypeOrigineCreationRAPCC> Origines;

    void Creer(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode,
               uint32_t ACalendrier, uint32_t &ACree) override {
        Origines.append(AOrigine);
        ACree = Inerte ? 0
                       : FBase.XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
                             TypeRelationAlternancePeriodeCalendrierCalendrier{
                                 0, AOrigine, AAlternance, APeriode, ACalendrier});
    }
    void Supprimer(uint32_t ARelation) override {
        FBase.XiRelationAlternancePeriodeCalendrierCalendrier->SupprimerNumeros({ARelation});
    }

private:
    TBaseViVur &FBase;
};

struct LiensAlternancePeriode : VerificateursRelationsCours {
    TXiRelationAlternancePeriodeCalendrierCalendrier &Liens =
        *Base->XiRelationAlternancePeriodeCalendrierCalendrier;
    uint32_t Annee = Base->XiPeriodeCalendrier->NumeroPeriodePredefinie();
    uint32_t Vide = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    uint32_t H = Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H);
    uint32_t K = Base->XiCalendrier->Creer(TypeCalendrier{0, u"K1"_s, Personnalise, 1});
    uint32_t Trimestre = 0;

    void SetUp() override {
        VerificateursRelationsCours::SetUp();
        TypePeriodeCalendrier p;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(p);
        p.Libelle = u"T1"_s;
        p.DomainePeriode = Semaines({1, 2, 3});
        Trimestre = Base->XiPeriodeCalendrier->Creer(p);
    }
    uint32_t Lier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
        const uint32_t n =
            Liens.NumeroRelationAlternancePeriodeCalendrier(AAlternance, APeriode, ACalendrier);
        return n ? n
                 : Liens.Creer(TypeRelationAlternancePeriodeCalendrierCalendrier{
                       0, OCRAPCC_Utilisateur, AAlternance, APeriode, ACalendrier});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurRelationAlternancePeriodeCalendrierCalendrier>(
            *Base, &Liens, ACorriger);
    }
};

TEST_F(LiensAlternancePeriode, LaPeriodeEstAussiLieeParLAlternanceParDefaut) {
    const auto service =
        InstallerServiceEssai<IServiceRelationAlternancePeriodeVerifiee, TFauxServiceLiens>(*Base);
    // Linked by the default alternance already: the other alternance's row passes.
    Lier(Vide, Trimestre, 0);
    Lier(H, Trimestre, 0);
    // The origins by period and calendar, in the rows' order.
    const uint32_t periode = Lier(H, Trimestre, K), annuelle = Lier(H, Annee, K);
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"La période calendrier%1n'est pas liée au calendrier%2par "
                              u"l'alternance par défaut "_s.arg(Trimestre)
                                  .arg(K)))
        << test.toStdString();
    EXPECT_TRUE(service->Origines.isEmpty());
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(
        u"Correction standard pour le RelationAlternancePeriodeCalendrier numéro %1"_s.arg(
            periode)));
    EXPECT_EQ(service->Origines, (QList<TypeOrigineCreationRAPCC>{OCRAPCC_Pre_AltVidePeriode,
                                                                  OCRAPCC_Pre_AltVidePeAnnuelle}));
    for (const uint32_t p : {Trimestre, Annee})
        EXPECT_NE(Liens.NumeroRelationAlternancePeriodeCalendrier(Vide, p, K), 0u) << p;
    EXPECT_TRUE(Liens.Existe(annuelle));
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(LiensAlternancePeriode, UneCreationSansEffetFinitParLaSuppression) {
    const uint32_t lien = Lier(H, Trimestre, K);
    EXPECT_TRUE(
        Verifier(true).contains(u"Service IServiceRelationAlternancePeriodeVerifiee absent"));
    EXPECT_TRUE(Liens.Existe(lien));
    const auto service =
        InstallerServiceEssai<IServiceRelationAlternancePeriodeVerifiee, TFauxServiceLiens>(*Base);
    service->Inerte = true;
    EXPECT_TRUE(Verifier(true).contains(
        u"Suppression de la RelationAlternancePeriodeCalendrier numéro %1"_s.arg(lien)));
    EXPECT_FALSE(Liens.Existe(lien));
    EXPECT_EQ(service->Origines.size(), 1);
}

TEST_F(VerificateursRelationsCours, AssouplissementsEtRecreations) {
    auto &assouplissements = *Base->XiRelationAssouplissementMatiereRessource;
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"MATHS"_s;
    const uint32_t maths = Base->XiMatiere->Creer(m);
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    const uint32_t profVide = Base->XiProfesseur->NumeroProfesseurVide(),
                   matiereVide = Base->XiMatiere->NumeroMatiereVide();
    const auto assouplir = [&](TypeGenreRessource G, uint32_t R, uint32_t M) {
        TypeRelationAssouplissementMatiereRessource r;
        assouplissements.ValeursParDefautDe(r);
        r.GenreRessource = G;
        r.NumeroRessource = R;
        r.NumeroMatiere = M;
        return assouplissements.Creer(r);
    };
    uint32_t vide = assouplissements.NumeroAssouplissementVide();
    if (!vide) {
        vide = assouplir(TypeGenreRessource::Professeur, profVide, matiereVide);
        assouplissements.SetNumeroAssouplissementVide(vide);
    }
    const TCasRelationsCours cas[] = {
        {"professeur et matière", assouplir(TypeGenreRessource::Professeur, prof, maths), u""},
        {"professeur vide", assouplir(TypeGenreRessource::Professeur, profVide, maths),
         u"NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource numéro "},
        {"matière vide", assouplir(TypeGenreRessource::Professeur, prof, matiereVide),
         u"NumeroMatiere incorrect pour la RelationAssouplissementMatiereRessource numéro "},
        {"la ligne vide de la table", vide, u""},
    };
    VerifierSuppressions<TVerificateurRelationAssouplissementMatiereRessource>(
        *Base, &assouplissements, cas);

    // Ten places a day: a break may stand on the day's end, not beyond.
    const auto recreation = [&](const QString &L, uint32_t P) {
        return Base->XiRecreation->Creer(TypeRecreation{0, L, P, true, {}});
    };
    const TCasRelationsCours recreations[] = {
        {"dans la journée", recreation(u"Matin"_s, 2), u""},
        {"fin de journée", recreation(u"Soir"_s, 10), u""},
        {"au-delà", recreation(u"Nuit"_s, 11), u"Récréation hors des limites de la grille : Nuit"},
    };
    VerifierSuppressions<TVerificateurRecreation>(*Base, Base->XiRecreation, recreations);
}

TEST_F(VerificateursRelationsCours, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> &b = Base;
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, RelationCoursEtiquette, 2),
        TAV_CAS_CORRECTEURS(b, RelationCoursSubstitut, 3),
        TAV_CAS_CORRECTEURS(b, RelationAlternancePeriodeCalendrierCalendrier, 3),
        TAV_CAS_CORRECTEURS(b, RelationAssouplissementMatiereRessource, 2),
        TAV_CAS_CORRECTEURS(b, Recreation, 0),
        TAV_CAS_CORRECTEURS(b, RelationCoursServiceGEP, 2),
        TAV_CAS_CORRECTEURS(b, RelationConseilCoursMaintenu, 2),
        TAV_CAS_CORRECTEURS(b, RelationDetachementCDTRessource, 3),
        TAV_CAS_CORRECTEURS(b, RelationAbsenceRessourceProf, 2),
        TAV_CAS_CORRECTEURS(b, PrefsOptim, 1),
    };
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
