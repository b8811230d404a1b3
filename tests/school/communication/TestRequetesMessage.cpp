/*
 * Checks which stored rows stop a letter or SMS template from being deleted, and how template
 * labels and document file names are looked up. The fixture's helpers write rows straight into the
 * tables of Base, and the tests then question the query object about a template number and compare
 * the exact French sentence it returns. An empty string means that nothing keeps the template.
 * Rows must be created in dependency order, since each one stores the number of the row it refers
 * to. Within a test the rows pile up, so later expectations depend on what earlier steps stored.
 */
#include "school/communication/RequetesMessage.h"

#include "school/viescolaire/DisciplineEssai.h"

#include "school/communication/SMSEnvoye.h"
#include "school/communication/SMSEnvoyeCP.h"
#include "school/etablissement/FichierExterne.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/SessionDeStageHistorique.h"
#include "school/stages/Stage.h"
#include "school/stages/SuiviStage.h"
#include "school/stages/TypeDeStage.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/EtatAbsenceRepas.h"
#include "school/viescolaire/GenreAbsenceRetard.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/GenreSanction.h"
#include "school/viescolaire/GenreStatutProtagonisteIncident.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/LettreEnvoyeeCP.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/LettreTypeCP.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"
#include "school/viescolaire/Retard.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SMSTypeCP.h"
#include "school/viescolaire/Sanction.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// The base fixture is built before these members, so Base can already be dereferenced in their
// initialisers. The members then run in declaration order for every test, which puts the
// predefined reasons and the pupil in the tables before a test body starts.
struct TRequetesMessageEssai : TDisciplineEssai {
    TRequetesMessage &Q = *Base->RequetesMessage;
    TXiLettreType &L = *Base->XiLettreType;
    uint32_t NonConnu = MotifNonEncoreConnu();
    // The lambda takes the predefined article for this origin, gives it a label and stores it, so
    // the lateness reason table already holds this row before the tests add reasons or lateness
    // rows of their own.
    uint32_t RetardNonConnu = [this] {
        TypeMotifRetard r = Base->XiMotifRetard->ArticlePredefini(
            TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
        r.Libelle = u"Motif non encore connu"_s;
        return Base->XiMotifRetard->Creer(r);
    }();
    uint32_t Lea = Eleve(u"Durand"_s);

    // The path is stored as given, folders and separators included; the file name tests rely on
    // that to see the query do the cutting.
    uint32_t Document(const QString &AChemin) {
        return Base->XiFichierExterne->Creer(
            TypeFichierExterne{0, TXiLettreType::GenreFichierLettreType, AChemin, 0, QString()});
    }
    // Passing 0 for AFichier creates a document named after the label, so Lettre("Relance") refers
    // to "Relance.cou". A template made here therefore refers to a document unless a test clears
    // the reference later.
    uint32_t Lettre(const QString &ALibelle, uint32_t AFichier = 0) {
        TypeLettreTypeCP r{};
        r.Libelle = ALibelle;
        r.GenreDestinataire_ = GI_Responsable;
        r.NumeroFichierExterne = AFichier ? AFichier : Document(ALibelle + u".cou"_s);
        return L.Creer(r);
    }
    // The link holds the ident of the next template, not its number, hence the conversion. Both
    // templates must already be stored, and ASuivante may equal ALettre, which makes a loop of
    // one. The row is read back first so that its other fields survive the update.
    void Suivante(uint32_t ALettre, uint32_t ASuivante) {
        TypeLettreTypeCP r = L.GetExistant(ALettre);
        r.IdentLettreTypeSuivante = L.IdentDeNumero(ASuivante);
        L.Modifier(ALettre, r);
    }
    // The row of ATable, made by its helper, then naming the template.
    template <class X> void NommerLettre(X &ATable, uint32_t ANumero, uint32_t ALettre) {
        auto r = ATable.GetExistant(ANumero);
        r.NumeroLettreType = ALettre;
        ATable.Modifier(ANumero, r);
    }
    uint32_t Absence() {
        TypeAbsenceEleve r;
        Base->XiAbsenceEleve->ValeursParDefautDe(r);
        r.NumeroEleve = Lea;
        // The place grows with the table so that absences of the same pupil do not share one: with
        // an empty table the absence covers place 10 alone, the next one place 11.
        r.PlaceDebut = r.PlaceFin = 10 + Base->XiAbsenceEleve->NombreArticles();
        return Base->XiAbsenceEleve->Creer(r);
    }
    uint32_t Retard() {
        TypeRetard r;
        Base->XiRetard->ValeursParDefautDe(r);
        r.NumeroEleve = Lea;
        // Same numbering as for absences, but counted on the lateness table, so the two series
        // advance independently.
        r.Place = 10 + Base->XiRetard->NombreArticles();
        r.Duree = 5;
        return Base->XiRetard->Creer(r);
    }
    uint32_t Stage(bool AHistorique) {
        // The first internship type found is reused and one is created only when the table is
        // empty, so several calls in a test share a single type.
        const uint32_t type = Base->XiTypeDeStage->NombreArticles() != 0
                                  ? Base->XiTypeDeStage->TousLesNumeros().first()
                                  : Base->XiTypeDeStage->Creer(TypeTypeDeStage{
                                        0, OCTDS_Pre_EnEntreprise, u"En entreprise"_s});
        TypeStage r;
        Base->XiStage->ValeursParDefautDe(r);
        r.NumeroEleve = Lea;
        // The count of internships makes the session label distinct: the first call gives "Juin
        // 0", the second "Juin 1".
        const QString libelle = u"Juin %1"_s.arg(Base->XiStage->NombreArticles());
        // Just one of the two session references is set here, the historical or the current one.
        // That choice is what separates an internship whose follow-up is ignored from one whose
        // follow-up keeps the template.
        if (AHistorique) {
            r.NumeroSessionStageHistorique = Base->XiSessionDeStageHistorique->Creer(
                TypeSessionDeStageHistorique{0, libelle, type, 2017});
        } else {
            TypeSessionDeStage s;
            Base->XiSessionDeStage->ValeursParDefautDe(s);
            s.Libelle = libelle;
            r.NumeroSessionDeStage = Base->XiSessionDeStage->Creer(s);
        }
        return Base->XiStage->Creer(r);
    }
    // The file object is created first because the follow-up stores its number. Its label carries
    // the running count, "Visite 0" then "Visite 1", so two follow-ups in one test get different
    // objects.
    void SuiviStage(uint32_t AStage, uint32_t ALettre) {
        TypeObjetDossier o;
        Base->XiObjetDossier->ValeursParDefautDe(o);
        o.Libelle = u"Visite %1"_s.arg(Base->XiObjetDossier->NombreArticles());
        TypeSuiviStage r;
        Base->XiSuiviStage->ValeursParDefautDe(r);
        r.NumeroStage = AStage;
        r.NumeroObjetDossier = Base->XiObjetDossier->Creer(o);
        r.NumeroLettreType = ALettre;
        r.Date = Lundi;
        Base->XiSuiviStage->Creer(r);
    }
};

const QString Chainage = u"La lettre type est utilisée dans un enchaînement de courriers."_s;
} // namespace

// A template that some template names as its next letter, itself included, is kept.
TEST_F(TRequetesMessageEssai, Chainage) {
    // Three situations are set up: a leads to b, boucle leads to itself, and seule is in no chain.
    const uint32_t a = Lettre(u"Relance"_s), b = Lettre(u"Seconde relance"_s),
                   seule = Lettre(u"Seule"_s), boucle = Lettre(u"Boucle"_s);
    Suivante(a, b);
    Suivante(boucle, boucle);
    EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(b), Chainage);
    EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(boucle), Chainage);
    // Only being named counts: a names b, but no template names a, so a stays free to delete.
    EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(a), QString());
    EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(seule), QString());
    // No template has number 999; an unknown number yields the empty string, like a template that
    // nothing uses.
    EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(999), QString());
    // The shared part gives the chain's reason alone.
    EXPECT_EQ(Q.TRequetesMessageCP::RaisonLettreTypeNonSupprimable(boucle), Chainage);
    // The chain comes before any table.
    TypeLettreEnvoyeeCP envoyee{};
    // From here b has two grounds for being kept, the chain and a sent letter, and the answer must
    // still be the chain.
    envoyee.NumeroLettreType = b;
    Base->XiLettreEnvoyee->Creer(envoyee);
    EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(b), Chainage);
}

// Each table whose rows name a template keeps it, with its own reason.
TEST_F(TRequetesMessageEssai, RaisonParTable) {
    // Each entry holds a name shown on failure, an action that stores one row naming the given
    // template, and the expected sentence. The lambdas capture by reference and run only in the
    // loop below, while the fixture and locals are alive. The sentences are compared exactly,
    // including those that end without a full stop.
    const struct {
        const char *table;
        std::function<void(uint32_t)> nommer;
        QString raison;
    } cas[] = {
        {"lettres envoyées",
         [&](uint32_t l) {
             TypeLettreEnvoyeeCP r{};
             r.NumeroLettreType = l;
             Base->XiLettreEnvoyee->Creer(r);
         },
         u"La lettre type est référencée par au moins un courrier déjà envoyé."_s},
        {"absences", [&](uint32_t l) { NommerLettre(*Base->XiAbsenceEleve, Absence(), l); },
         u"La lettre type est référencée par au moins une absence."_s},
        {"absences à l'internat",
         [&](uint32_t l) {
             TypeAbsenceInternat r;
             Base->XiAbsenceInternat->ValeursParDefautDe(r);
             r.NumeroEleve = Lea;
             r.DateDebut = Lundi;
             r.DateFin = Lundi + 0.5;
             r.NumeroLettreType = l;
             Base->XiAbsenceInternat->Creer(r);
         },
         u"La lettre type est référencée par au moins une absence à l'internat"_s},
        {"absences à la cantine",
         [&](uint32_t l) {
             TypeAbsenceRepas r;
             Base->XiAbsenceRepas->ValeursParDefautDe(r);
             r.NumeroEleve = Lea;
             r.DateRepas = Lundi;
             // The value is a pair of state sets: the first holds EAR_Prevue alone, the second is
             // empty.
             r.GenreAbsenceRepas = {TypeSetEtatAbsenceRepas{EAR_Prevue}, TypeSetEtatAbsenceRepas{}};
             r.NumeroLettreType = l;
             Base->XiAbsenceRepas->Creer(r);
         },
         u"La lettre type est référencée par au moins une absence à la cantine."_s},
        {"motifs d'absence",
         [&](uint32_t l) {
             TypeMotifAbsenceEleve r;
             Base->XiMotifAbsenceEleve->ValeursParDefautDe(r);
             r.Libelle = u"Maladie"_s;
             r.NumeroLettreType = l;
             Base->XiMotifAbsenceEleve->Creer(r);
         },
         u"La lettre type est référencée par au moins un motif d'absence."_s},
        {"motifs de retard",
         [&](uint32_t l) {
             TypeMotifRetard r;
             Base->XiMotifRetard->ValeursParDefautDe(r);
             r.Libelle = u"Panne"_s;
             r.NumeroLettreType = l;
             Base->XiMotifRetard->Creer(r);
         },
         u"La lettre type est référencée par au moins un motif de retard."_s},
        {"natures de punition",
         [&](uint32_t l) { NommerLettre(*Base->XiNaturePunition, NaturePunition(GP_Autre), l); },
         u"La lettre type est référencée par au moins un genre de punition."_s},
        {"natures de sanction",
         [&](uint32_t l) {
             NommerLettre(*Base->XiNatureSanction, NatureSanction(GS_Avertissement), l);
         },
         u"La lettre type est référencée par au moins une définition d'une sanction."_s},
        {"punitions",
         [&](uint32_t l) {
             // The arguments are evaluated first, so the nature exists before the punishment that
             // refers to it, and only the punishment is made to name the template.
             NommerLettre(*Base->XiPunition, Punition(Lea, NaturePunition(GP_Autre)), l);
         },
         u"La lettre type est référencée par au moins une punition"_s},
        {"protagonistes d'incident",
         [&](uint32_t l) {
             TypeRelationIncidentProtagoniste r{};
             // The incident is created here because the link row needs its number; the template is
             // named by the link between incident and pupil, not by the incident.
             r.NumeroIncident = Incident(Lundi + 0.4);
             r.GenreProtagonisteIncident = GIA_Eleve;
             r.NumeroProtagonisteIncident = Lea;
             r.Statut = GSP_Auteur;
             r.NumeroLettreType = l;
             Base->XiRelationIncidentProtagoniste->Creer(r);
         },
         u"La lettre type est référencée par au moins un incident."_s},
        {"retards", [&](uint32_t l) { NommerLettre(*Base->XiRetard, Retard(), l); },
         u"La lettre type est référencée par au moins un retard."_s},
        {"sanctions",
         [&](uint32_t l) {
             NommerLettre(*Base->XiSanction, Sanction(Lea, GS_Avertissement, Lundi), l);
         },
         u"La lettre type est référencée par au moins une sanction."_s},
        {"suivis d'absence",
         [&](uint32_t l) {
             TypeSuiviAbsenceRetard r{};
             r.GenreAbsenceRetard = GAR_Absence;
             // The follow-up needs an absence to point at. That absence is not given the template,
             // so the reason obtained comes from the follow-up row.
             r.NumeroElement = Absence();
             r.NumeroLettreType = l;
             Base->XiSuiviAbsenceRetard->Creer(r);
         },
         u"La lettre type est référencée par au moins un suivi d'un élève."_s},
        {"suivis de stage", [&](uint32_t l) { SuiviStage(Stage(false), l); },
         u"La lettre type est référencée par au moins un suivi de stage."_s},
    };
    int i = 0;
    for (const auto &c : cas) {
        // Every case gets a new template, "Modèle 1" and so on, because rows from earlier cases
        // remain stored. Reusing one template would let an earlier table answer for a later one.
        const uint32_t l = Lettre(u"Modèle %1"_s.arg(++i));
        // Asking before and after the action shows that the new row, and nothing stored earlier,
        // brings the reason.
        EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(l), QString()) << c.table;
        c.nommer(l);
        EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(l), c.raison) << c.table;
    }
}

// The first table of the order wins; a historical internship's follow-up keeps nothing.
TEST_F(TRequetesMessageEssai, OrdreEtStagesHistoriques) {
    // The absence is stored before the sent letter, yet the sent letter's sentence is expected.
    // The priority thus belongs to the query and not to the order of insertion.
    const uint32_t l = Lettre(u"Absence"_s);
    NommerLettre(*Base->XiAbsenceEleve, Absence(), l);
    TypeLettreEnvoyeeCP envoyee{};
    envoyee.NumeroLettreType = l;
    Base->XiLettreEnvoyee->Creer(envoyee);
    EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(l),
              u"La lettre type est référencée par au moins un courrier déjà envoyé."_s);

    const uint32_t stage = Lettre(u"Stage"_s);
    // The same template receives two follow-ups in turn. The historical one leaves the answer
    // empty, then the current one brings the reason, so an ignored row must not end the search for
    // a valid one.
    SuiviStage(Stage(true), stage);
    EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(stage), QString());
    SuiviStage(Stage(false), stage);
    EXPECT_EQ(Q.RaisonLettreTypeNonSupprimable(stage),
              u"La lettre type est référencée par au moins un suivi de stage."_s);
}

TEST_F(TRequetesMessageEssai, RaisonSMSType) {
    TypeSMSTypeCP m{};
    m.Libelle = u"Absence"_s;
    m.GenreDestinataire_ = GI_Responsable;
    const uint32_t modele = Base->XiSMSType->Creer(m);
    // The template exists but no sent message names it yet, so nothing keeps it.
    EXPECT_EQ(Q.RaisonSMSTypeNonSupprimable(modele), QString());
    TypeSMSEnvoyeCP r{};
    r.NumeroSMSType = modele;
    Base->XiSMSEnvoye->Creer(r);
    EXPECT_EQ(Q.RaisonSMSTypeNonSupprimable(modele),
              u"Le sms type est référencé par au moins un sms envoyé."_s);
    // The qualified call runs the base class version, which gives no reason even though a sent
    // message names the template. The sent message reason comes from the derived class alone.
    EXPECT_EQ(Q.TRequetesMessageCP::RaisonSMSTypeNonSupprimable(modele), QString());
    EXPECT_EQ(Q.RaisonSMSTypeNonSupprimable(999), QString());
    EXPECT_EQ(Q.LibelleDeSMSType(modele), u"Absence"_s);
    EXPECT_EQ(Q.LibelleDeSMSType(999), QString());
}

TEST_F(TRequetesMessageEssai, LibellesEtFichiers) {
    // The path mixes a backslash and a colon to check that the cut falls after the last separator
    // of either kind. Stopping at the backslash would give "2024:Relance.cou" instead of
    // "Relance.cou".
    const uint32_t l = Lettre(u"Relance"_s, Document(u"modeles\\2024:Relance.cou"_s));
    const uint32_t sansDossier = Lettre(u"Simple"_s, Document(u"Simple.cou"_s));
    EXPECT_EQ(Q.LibelleDeLettreType(l, u"?"_s), u"Relance"_s);
    // The second argument is the fallback, returned for an unknown number and ignored when the
    // template exists.
    EXPECT_EQ(Q.LibelleDeLettreType(999, u"?"_s), u"?"_s);
    EXPECT_EQ(Q.LibelleDeLettreTypeOuSupprime(l, true), u"Relance"_s);
    // The flag matters only for a missing template: true gives the word "Supprimé", false an empty
    // string.
    EXPECT_EQ(Q.LibelleDeLettreTypeOuSupprime(999, true), u"Supprimé"_s);
    EXPECT_EQ(Q.LibelleDeLettreTypeOuSupprime(999, false), QString());
    EXPECT_EQ(Q.NomFichierLettreType(l), u"Relance.cou"_s);
    EXPECT_EQ(Q.NomFichierLettreType(sansDossier), u"Simple.cou"_s);
    EXPECT_EQ(Q.NomFichierLettreType(999), QString());
    // A template whose document is gone.
    TypeLettreTypeCP r = L.GetExistant(sansDossier);
    // Zero stands for no document, so the template still exists but has no file name to give.
    r.NumeroFichierExterne = 0;
    // The tolerance is switched on just for this update, which stores a zero reference, and off
    // again before the queries, so they run under the usual setting.
    L.SetToleranceReferenceZero(true);
    L.Modifier(sansDossier, r);
    L.SetToleranceReferenceZero(false);
    EXPECT_EQ(Q.NomFichierLettreType(sansDossier), QString());
    EXPECT_EQ(Q.NomFichierExterneDeNumero(999), QString());
    // The path ends with a separator, so nothing follows the last one and the name is empty,
    // although the document row exists.
    EXPECT_EQ(Q.NomFichierExterneDeNumero(Document(u"a\\b\\"_s)), QString());
}
