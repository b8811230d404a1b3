#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"
#include "verify/patchs/FauxServicesPatchs.h"
#include "verify/previsionnel/EssaiPrevisionnel.h"

#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/classes/Calendrier.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/Stage.h"
#include "school/stages/SuiviStage.h"
#include "school/viescolaire/ObjetDossier.h"

#include "core/dates/Calendrier.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion KProgramme{2017, 0, 2, 10};

TPtr<TListePatcheursNetBaseDizudo> ListeVuz(TBaseEcoleEssai &ABase, const TypeVersion &AVersion) {
    return Creer<TListePatcheursNetBaseDizudo>(&ABase, AVersion, PKV_DIZUDO, FRANCE, KProgramme,
                                               FRANCE);
}

const TypePatcheur *Patcheur(const TListePatcheursNetBaseDizudo &AListe, const QString &ANom) {
    for (const TypePatcheur &p : AListe.Patcheurs())
        if (p.Nom == ANom) return &p;
    return nullptr;
}

// A lone calendar of rank 3: VerifierContinuiter [23] gives it rank 1 when the file is older
// than 27, under the list's node; at 27 and later the patch is not chosen and the reading
// writes nothing.
TEST(PatchsVerifications, RangDesCalendriersReparesALaLecture23) {
    struct TCas {
        TypeVersion Version;
        bool Corrige;
    };
    const TCas cas[] = {{{26, 0, 1, 9}, true}, {{27}, false}, {{2018}, false}};
    for (const TCas &c : cas) {
        TBasePatchsEssai essai;
        const TPtr<TBaseEcoleEssai> &base = essai.Base;
        const uint32_t k = base->XiCalendrier->Creer(TypeCalendrier{0, u"K3"_s, Personnalise, 3});
        const auto liste = ListeVuz(*base, c.Version);
        TPtr<IErreur> e;
        liste->Appliquer(e, false);
        const std::string nom = c.Version.EnChaine().toStdString();
        EXPECT_EQ(base->XiCalendrier->GetRang(k), c.Corrige ? 1u : 3u) << nom;
        if (!c.Corrige) {
            EXPECT_FALSE(e) << nom << TexteErreur(e).toStdString();
            continue;
        }
        ASSERT_TRUE(e) << nom;
        const auto fils = e->GetResultatsFils();
        ASSERT_EQ(fils.size(), 1) << nom;
        EXPECT_EQ(fils[0]->GetMessage(), u"TListePatcheursNetBaseDizudo"_s);
        EXPECT_TRUE(TexteErreur(e).contains(u"RÉSUMÉ CORRECTIONS"_s)) << nom;
    }
}

// A base with nothing to correct, read at a version that chooses every windowed check
// rerun and the patch without effect [21]: nothing is written.
TEST(PatchsVerifications, RienACorrigerRienEcrit21) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai *base = essai.Base.get();
    const TPtr<TFauxServicesPatchs> &patchs = essai.Patchs;
    const auto liste = ListeVuz(*base, TypeVersion{25, 0, 0, 0});
    const TypePatcheur *sansEffet = Patcheur(*liste, u"PatchSansEffet"_s);
    ASSERT_NE(sansEffet, nullptr);
    EXPECT_TRUE(liste->Selectionne(*sansEffet, false));
    TPtr<IErreur> e;
    liste->Appliquer(e, true);
    EXPECT_FALSE(e) << TexteErreur(e).toStdString();
    // The history purge [139] ran, and wrote nothing.
    EXPECT_EQ(patchs->Appels, QStringList{u"SupprimerRessourcesHistoriquesNonReferencees"_s});
}

TDateTime JourEssai(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

// The faults the single-call patches' checks find, on the patch test base, whose year runs
// from Wednesday 1 September 2021, Monday to Friday.
struct TFautesVerifications {
    TBasePatchsEssai Essai;
    TBaseEcoleEssai &Base = *Essai.Base;

    TFautesVerifications() {
        Base.RequetesDatesCycles->Invalider();
        Base.RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
    }
    uint32_t P(TDateTime ADate, uint32_t APlace = 0) const {
        return uint32_t(Base.RequetesPlaces->PremierePlaceAnnuelleDeDate(ADate)) + APlace;
    }
    // An absence of teacher MARTIN, ill.
    void Absence(uint32_t ADebut, uint32_t AFin) {
        if (!FMartin) {
            FMartin = Base.XiProfesseur->Creer(Base.NouveauProfesseur(u"MARTIN"_s, u"Paul"_s));
            TypeMotifAbsenceRessource m{};
            m.Libelle = u"Maladie"_s;
            m.OrigineCreation = OCMAR_Utilisateur;
            FMaladie = Base.XiMotifAbsenceRessource->Creer(m);
        }
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = FMartin;
        r.NumeroMotif = FMaladie;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        Base.XiAbsenceRessource->Creer(r);
    }
    void AnnulationSansSemaine() {
        AnnulerCours(Base, CreerCours(Base, Semaines(1, 10)), cacManuelle, TypeDomaine{});
    }
    // Homework of an entry, dated before the year.
    void TravailHorsAnnee() {
        TypeTravailAFaire t = Base.XiTravailAFaire->Defaut();
        t.Date = JourEssai(2021, 8, 30);
        t.Libelle = u"Exercices"_s;
        const uint32_t travail = Base.XiTravailAFaire->Creer(t);
        const uint32_t entree = Base.XiCahierDeTexte->Creer(Base.XiCahierDeTexte->Defaut());
        Base.XiRelationCahierDeTexteElement->Creer(
            TypeRelationCahierDeTexteElement{0, entree, tGECDT_TravailAFaire, travail, 1, 0});
    }
    // An internship of a new pupil, without session; its schedule never set unless told.
    uint32_t Stage(bool AHoraires = false) {
        TypeStage s;
        Base.XiStage->ValeursParDefautDe(s);
        s.NumeroEleve = Base.CreerEleve(u"DURAND"_s);
        Essai.Completer();
        s.HorairesHebdomadaires = {};
        if (AHoraires) s.HorairesHebdomadaires.Initialiser(Base.ParametresGrille);
        return Base.XiStage->Creer(s);
    }
    // A follow-up whose author is a teacher of no row.
    uint32_t SuiviSansAuteur() {
        TypeObjetDossier o;
        Base.XiObjetDossier->ValeursParDefautDe(o);
        o.Libelle = u"Visite"_s;
        TypeSuiviStage s;
        Base.XiSuiviStage->ValeursParDefautDe(s);
        s.NumeroStage = Stage(true);
        s.NumeroObjetDossier = Base.XiObjetDossier->Creer(o);
        s.GenreIndividu = GIA_Professeur;
        s.NumeroIndividu = 0;
        return Base.XiSuiviStage->Creer(s);
    }

private:
    uint32_t FMartin = 0, FMaladie = 0;
};

// Each single-call patch reruns its checks, in their order, on a base read inside its
// window, and none outside it: the checks' class names head their report entries (a
// sentence stands for a whole-table check's).
TEST(PatchsVerifications, ReverificationsDansLeurFenetre26Et71Et78Et93Et143Et144) {
    struct TCas {
        const char *Nom;
        std::function<void(TFautesVerifications &)> Fautes;
        TypeVersion Dans, Hors;
        bool Conversion;
        QStringList Verifications;
    };
    const TDateTime lundi = JourEssai(2021, 10, 4), samedi = JourEssai(2021, 10, 9);
    const TCas cas[] = {
        {"[26] VerifierDomaineDAnnulation",
         [](TFautesVerifications &F) { F.AnnulationSansSemaine(); },
         {27},
         {2017, 0, 2, 2},
         false,
         {u"TVerificateurDomaineDAnnulation"_s}},
        {"[71] VerifierTravauxAFaireHorsAnnee",
         [](TFautesVerifications &F) { F.TravailHorsAnnee(); },
         {2018},
         {2018},
         true,
         {u"TVerificateurTravailDansAnneeScolaire"_s}},
        {"[78] VerifierSuperpositionsAbsencesRessource",
         [lundi](TFautesVerifications &F) {
             F.Absence(F.P(lundi, 0), F.P(lundi, 4));
             F.Absence(F.P(lundi, 3), F.P(lundi, 7));
         },
         {2018},
         {2018},
         true,
         // A whole-table check reports by resource, without article entries.
         {u"Superposition d'absences de même motif du professeur MARTIN."_s}},
        {"[93] VerifierReferenceIndividu",
         [](TFautesVerifications &F) { F.SuiviSansAuteur(); },
         {25, 0, 1, 1},
         {25, 0, 1, 2},
         false,
         {u"TVerificateurGenreIndividuDeSuiviStage"_s}},
        {"[143] VerifierDatesEtPlacesAbsencesEtAnnulations",
         [lundi, samedi](TFautesVerifications &F) {
             // Listed in the reverse of the checks' order.
             F.AnnulationSansSemaine();
             F.Absence(F.P(samedi), F.P(samedi + 1, 9));
             F.Absence(F.P(lundi + 1, 5), F.P(lundi + 1, 2));
         },
         {2017, 0, 1, 0},
         {2017, 0, 2, 2},
         false,
         {u"TVerificateurDatesDAbsenceRessource"_s, u"TVerificateurPlacesDAbsenceRessource"_s,
          u"TVerificateurDomaineDAnnulation"_s}},
        {"[144] CorrecteurHorairesStageEnDateTime",
         [](TFautesVerifications &F) { F.Stage(); },
         {2017, 0, 2, 2},
         {2017, 0, 2, 3},
         false,
         {u"TVerificateurHorairesStage"_s}},
    };
    for (const TCas &c : cas) {
        for (const bool dans : {false, true}) {
            TFautesVerifications f;
            c.Fautes(f);
            TPtr<IErreur> e;
            ListeVuz(f.Base, dans ? c.Dans : c.Hors)->Appliquer(e, dans && c.Conversion);
            const QString texte = TexteErreur(e);
            qsizetype precedent = -1;
            for (const QString &v : c.Verifications) {
                const qsizetype i = texte.indexOf(v.endsWith(u'.') ? v : v + u'>');
                if (!dans) {
                    EXPECT_EQ(i, -1) << c.Nom << " " << texte.toStdString();
                    continue;
                }
                EXPECT_GT(i, precedent) << c.Nom << " " << v.toStdString() << texte.toStdString();
                precedent = i;
            }
        }
    }
}

// The follow-up whose author is gone gets the administration as author, written by the
// check that VerifierReferenceIndividu [93] reruns.
TEST(PatchsVerifications, AuteurDeSuiviPerduCorrigeALaLecture93) {
    TFautesVerifications f;
    const uint32_t suivi = f.SuiviSansAuteur();
    TPtr<IErreur> e;
    ListeVuz(f.Base, TypeVersion{25, 0, 1, 1})->Appliquer(e, false);
    EXPECT_EQ(f.Base.XiSuiviStage->GetExistant(suivi).GenreIndividu, GIA_Administratif);
    EXPECT_TRUE(TexteErreur(e).contains(u"RÉSUMÉ CORRECTIONS"_s)) << TexteErreur(e).toStdString();
}

// SupprimerRessourcesHistoriquesNonReferencees [139], below 2017.0.1.2: a purge that raises
// is dropped without a line and the reading goes on; without the service, one message.
TEST(PatchsVerifications, PurgeDesRessourcesHistoriques139) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // The templates' service, which the competence templates' patch of these versions calls.
    const auto communs = Creer<TFauxServicesCommuns>(*base);
    InstallerExtension(*base, IServiceBulletinPatch::IID,
                       TPtr<IInterface>(static_cast<IServiceBulletinPatch *>(communs.get())));
    TPtr<IErreur> e;
    ListeVuz(*base, TypeVersion{2017, 0, 1, 1})->Appliquer(e, false);
    EXPECT_TRUE(TexteErreur(e).contains(u"Service IServiceHistorique absent"_s))
        << TexteErreur(e).toStdString();
    const auto patchs = Creer<TFauxServicesPatchs>(*base);
    patchs->Installer();
    patchs->TableauLeve = true;
    e = nullptr;
    ListeVuz(*base, TypeVersion{2017, 0, 1, 1})->Appliquer(e, false);
    EXPECT_FALSE(e) << TexteErreur(e).toStdString();
    EXPECT_EQ(patchs->Appels, QStringList{u"SupprimerRessourcesHistoriquesNonReferencees"_s});
    ListeVuz(*base, TypeVersion{2017, 0, 1, 2})->Appliquer(e, false);
    EXPECT_EQ(patchs->Appels.size(), 1);
}

// VerifierDureesNonNulleCoursPrevisionnel [16] reruns on a base read below 26.0.1.1: a forecast
// course line of no time is reported there, and left alone on a later base.
TEST(PatchsVerifications, DureesNullesDesCoursPrevisionnels16) {
    for (const bool dans : {true, false}) {
        SCOPED_TRACE(dans);
        TBasePatchsEssai essai;
        TBaseEcoleEssai &base = *essai.Base;
        const uint32_t classe = CreerFormationPrevisionnelleEssai(base).Classe;
        TypeMatiere m;
        base.XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        TypeServicePrevisionnel s = base.XiServicePrevisionnel->Defaut();
        s.NumeroMatiere = base.XiMatiere->Creer(m);
        s.NumeroClassePrev = classe;
        s.DureeClasse.Valeur = 1.0 / 24;
        const uint32_t service = base.XiServicePrevisionnel->Creer(s);
        s = base.XiServicePrevisionnel->GetExistant(service);
        s.NumeroServicePere = service;
        base.XiServicePrevisionnel->Modifier(service, s);
        TypeCompositionCoursPrev ligne;
        ligne.NombreCours = 1;
        ligne.DureeCours.Valeur = 0.2 / 1440;
        const uint32_t cours = base.XiCoursPrevisionnel->Creer(TypeCoursPrevisionnel{
            0, base.XiClassePrev->GetExistant(classe).NumeroNiveau, service, 0, {ligne}});
        TPtr<IErreur> e;
        ListeVuz(base, dans ? TypeVersion{26, 0, 1, 0} : TypeVersion{26, 0, 1, 1})
            ->Appliquer(e, false);
        EXPECT_EQ(TexteErreur(e).contains(
                      u"DureeCours nulle pour le CoursPrevisionnel numéro %1"_s.arg(cours)),
                  dans)
            << TexteErreur(e).toStdString();
    }
}

} // namespace
