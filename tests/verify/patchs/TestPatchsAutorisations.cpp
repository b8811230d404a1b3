/*
 * Checks how reading an older base corrects the rights profiles of teachers and staff. Each test
 * writes profiles into a fresh base, calls MessagesLecture with a version inside or just outside a
 * patch's window, then compares the stored rows, the returned messages and the calls logged by
 * essai.Autorisations. Teacher profiles come mainly from Profil, which switches the studied rights
 * off, so a right found on afterwards was set either by the test or by a patch. Logs are cleared
 * between two readings of one base when the second is checked on its own calls.
 */
#include "verify/patchs/FauxServicesPatchs.h"

#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using TProfil = TypeAutorisationProfesseur;

// A user teacher profile whose rights the patches look at are all off, then set by
// AModifier.
uint32_t Profil(TBaseViVur &ABase, const QString &ALibelle,
                const std::function<void(TProfil &)> &AModifier = {}) {
    TProfil p;
    // Defaults are loaded first and the rights cleared after them; in the reverse order the
    // defaults could switch those rights on again.
    ABase.XiAutorisationProfesseur->ValeursParDefautDe(p);
    p.Libelle = ALibelle;
    // Pointers, so that the loop changes the two halves of p itself and not copies of them.
    for (TypeAutorisationModeEnseignant *m : {&p.AutInternet, &p.AutModeEnseignant}) {
        m->AutGestionSemaine = {};
        m->AutRencontres = {};
        m->AutStage = {};
        m->AutPunition = {};
        m->AutCompetence.ValiderPalier = false;
        m->AccesServiceAutreProfs = false;
        m->SaisieNotes = false;
    }
    // Runs last so that its settings survive the clearing above. The default argument is an empty
    // function, which must not be called: std::function would throw.
    if (AModifier) AModifier(p);
    return CreerSansControle(*ABase.XiAutorisationProfesseur, p);
}

// Text expected in the service's log when a teacher profile is rewritten; the checks look for it
// as a whole entry.
QString Appel(uint32_t AProfil) { return u"Professeur %1"_s.arg(AProfil); }

const QString KBilanPunitions =
    u"Désactiver dans les autorisations profs de AccesPunitions & SaisiePunitions pour le .Net"_s;

// A base read as of 25.0.1.0 runs InitialiserAutorisationsProfesseurs [87],
// DesactiverAutorisationsPunitionsProfesseurs [104] and CompleterAutorisationsProfesseurs
// [138]: each profile ends with its dependent rights on, and only changed profiles are
// rewritten.
TEST(PatchsAutorisations, DroitsDependantsDesProfilsProfesseurs87Et104Et138) {
    TBasePatchsEssai essai;
    TBaseViVur &base = *essai.Base;
    // Modifier sets the starting rights, Attendu judges the profile read back after the patches,
    // and Ecrit tells whether a rewrite of it must appear in the log.
    struct TCas {
        const char *Nom;
        std::function<void(TProfil &)> Modifier;
        std::function<bool(const TProfil &)> Attendu;
        bool Ecrit;
    };
    // Every case gets its own profile, and a single reading treats them all. The two cycle cases
    // frame a limit: 62 is kept without a rewrite, 63 goes back to 0. The last case sets a right
    // in the teacher mode and expects it in the web half as well.
    const TCas cas[] = {
        {"sain", {}, [](const TProfil &) { return true; }, false},
        {"réserver sans chercher",
         [](TProfil &p) { p.AutInternet.AutGestionSemaine.ReserverCreneau = true; },
         [](const TProfil &p) { return p.AutInternet.AutGestionSemaine.RechercherCreneauLibre; },
         true},
        {"déplacer sans modifier",
         [](TProfil &p) { p.AutInternet.AutGestionSemaine.DeplacerMesCours = true; },
         [](const TProfil &p) {
             // Moving one's lessons brings the right to modify them but must not bring the memo
             // right, which the next case does expect.
             const auto &s = p.AutInternet.AutGestionSemaine;
             return s.ModifierMesCours && !s.ModifierMemoMesCours;
         },
         true},
        {"mémo de l'équipe",
         [](TProfil &p) { p.AutInternet.AutGestionSemaine.ModifierMemoPPEquipePedagogique = true; },
         [](const TProfil &p) {
             const auto &s = p.AutInternet.AutGestionSemaine;
             return s.ModifierMesCours && s.ModifierMemoMesCours;
         },
         true},
        {"62 cycles", [](TProfil &p) { p.AutInternet.AutGestionSemaine.NbCyclesApresModif = 62; },
         [](const TProfil &p) { return p.AutInternet.AutGestionSemaine.NbCyclesApresModif == 62; },
         false},
        {"63 cycles", [](TProfil &p) { p.AutInternet.AutGestionSemaine.NbCyclesApresModif = 63; },
         [](const TProfil &p) { return p.AutInternet.AutGestionSemaine.NbCyclesApresModif == 0; },
         true},
        {"durées des rencontres",
         [](TProfil &p) {
             // The two halves start from different rights. Entering durations, on the web side,
             // brings both the wishes and the access; the right set on the teacher mode brings the
             // access alone.
             p.AutInternet.AutRencontres.SaisieDureeProfMesRencontres = true;
             p.AutModeEnseignant.AutRencontres.SaisieIRespMesRencontres = true;
         },
         [](const TProfil &p) {
             const auto &i = p.AutInternet.AutRencontres;
             const auto &e = p.AutModeEnseignant.AutRencontres;
             return i.SaisieDesiderataProfMesRencontres && i.AccesMesRencontres &&
                    !e.SaisieDesiderataProfMesRencontres && e.AccesMesRencontres;
         },
         true},
        {"stages limités",
         [](TProfil &p) { p.AutModeEnseignant.AutStage.LimiterSaisieClasse = true; },
         [](const TProfil &p) { return p.AutModeEnseignant.AutStage.SaisieStage; }, true},
        {"punitions sur l'espace",
         [](TProfil &p) { p.AutInternet.AutPunition.AccesPunitions = true; },
         [](const TProfil &p) {
             // Here a right is withdrawn instead of added. It is the one case of the table that
             // sets a punishment right, hence the single correction in the summary line checked
             // below.
             return !p.AutInternet.AutPunition.AccesPunitions &&
                    !p.AutInternet.AutPunition.SaisiePunitions;
         },
         true},
        {"services des autres",
         [](TProfil &p) { p.AutModeEnseignant.AccesServiceAutreProfs = true; },
         [](const TProfil &p) { return p.AutInternet.AccesServiceAutreProfs; }, true},
    };
    // Filled in table order, so that numeros[i] is the profile of cas[i] in the loop after the
    // reading.
    QList<uint32_t> numeros;
    for (const TCas &c : cas) numeros << Profil(base, QString::fromUtf8(c.Nom), c.Modifier);

    const QStringList messages = MessagesLecture(base, TypeVersion{25, 0, 1, 0}, false);
    // Looks for one line among the messages, since this reading runs several patches that may each
    // add their own.
    EXPECT_TRUE(messages.contains(KBilanPunitions + u" - (1 corrigées, 0 non corrigées)"_s))
        << messages.join(u'\n').toStdString();
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        const TCas &c = cas[i];
        EXPECT_TRUE(c.Attendu(base.XiAutorisationProfesseur->GetExistant(numeros[i]))) << c.Nom;
        // Compares two booleans, so it also fails when a profile that needed nothing was
        // rewritten.
        EXPECT_EQ(essai.Autorisations->Appels.contains(Appel(numeros[i])), c.Ecrit) << c.Nom;
    }

    // A rewrite that raises: counted by [104], dropped by the others; the profile keeps its
    // rights.
    const uint32_t verrouille = Profil(base, u"verrouillé"_s, [](TProfil &p) {
        // Two rights are set so that two patches each try to rewrite the profile: the punishment
        // right concerns [104], the booking right without the search right calls for a dependent
        // right. That gives the count of 2 checked below.
        p.AutInternet.AutPunition.SaisiePunitions = true;
        p.AutInternet.AutGestionSemaine.ReserverCreneau = true;
    });
    essai.Autorisations->Leves = {verrouille};
    // Drops the calls of the first reading, which would otherwise mix with those counted below.
    essai.Autorisations->Appels.clear();
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{25, 0, 1, 0}, false)
                    .contains(KBilanPunitions + u" - (0 corrigées, 1 non corrigées)"_s));
    // The predefined profiles, which [137] resets, are left out.
    EXPECT_EQ(essai.Autorisations->Appels.count(Appel(verrouille)), 2);
    EXPECT_TRUE(base.XiAutorisationProfesseur->GetExistant(verrouille)
                    .AutInternet.AutPunition.SaisiePunitions);
}

// SynchroniserValiderPalierAutorisationsProfesseurs [115], from 27 to 27.0.1.1: where the
// web space enters marks, it validates stages as the teacher mode does.
TEST(PatchsAutorisations, ValidationDesPaliers115) {
    TBasePatchsEssai essai;
    TBaseViVur &base = *essai.Base;
    const auto valide = [](bool ASaisieNotes) {
        // ASaisieNotes is captured by value because the returned function runs later, inside
        // Profil, when the parameter no longer exists.
        return [ASaisieNotes](TProfil &p) {
            p.AutInternet.SaisieNotes = ASaisieNotes;
            // On in both profiles, while Profil leaves the web side's ValiderPalier off; only the
            // entry of marks tells the two apart.
            p.AutModeEnseignant.AutCompetence.ValiderPalier = true;
        };
    };
    const uint32_t notes = Profil(base, u"notes"_s, valide(true));
    const uint32_t sansNotes = Profil(base, u"sans notes"_s, valide(false));
    const QString bilan =
        u"Synchroniser ValiderPalier dans les autorisations Profs entre Dv & .Net - (1 corrigées, "
        u"0 non corrigées)"_s;
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{27, 0, 1, 0}, false).contains(bilan));
    EXPECT_TRUE(
        base.XiAutorisationProfesseur->GetExistant(notes).AutInternet.AutCompetence.ValiderPalier);
    EXPECT_FALSE(base.XiAutorisationProfesseur->GetExistant(sansNotes)
                     .AutInternet.AutCompetence.ValiderPalier);
    // Past the window, nothing is looked at.
    const uint32_t tard = Profil(base, u"tard"_s, valide(true));
    EXPECT_FALSE(MessagesLecture(base, TypeVersion{27, 0, 1, 1}, false).contains(bilan));
    EXPECT_FALSE(
        base.XiAutorisationProfesseur->GetExistant(tard).AutInternet.AutCompetence.ValiderPalier);
}

// CorrigerProfilProfesseurDocumentaliste [137], below 2017.0.1.1: the predefined profile
// gets its default rights back, and its name unless a user profile already bears it.
TEST(PatchsAutorisations, ProfilDocumentaliste137) {
    // Two passes, each on a fresh base: first with the name free, then with a user profile already
    // holding it.
    for (const bool homonyme : {false, true}) {
        TBasePatchsEssai essai;
        TBaseViVur &base = *essai.Base;
        TXiAutorisationProfesseur &profils = *base.XiAutorisationProfesseur;
        uint32_t d = profils.NumeroProfilDocumentaliste();
        // A number of 0 means that the base has no such profile yet; one is then made from the
        // predefined model so that the patch has something to repair.
        if (d == 0) {
            TProfil p = profils.ProfilPredefini(OCAPr_Pre_Documentaliste);
            p.Libelle = u"Documentaliste"_s;
            d = CreerSansControle(profils, p);
        }
        // A copy, damaged and written back; it is kept to compare Ident after the reading.
        TProfil abime = profils.GetExistant(d);
        abime.Libelle = u"Doc"_s;
        abime.AutModeEnseignant.AccesATousLesEleves = false;
        profils.ModifierArticleXi(d, abime);
        if (homonyme) Profil(base, u"Professeur documentaliste"_s);

        MessagesLecture(base, TypeVersion{2017, 0, 1, 0}, false);
        const TProfil &apres = profils.GetExistant(d);
        // A name already taken blocks only the renaming: the profile stays "Doc", yet its right is
        // restored in both passes.
        EXPECT_EQ(apres.Libelle, homonyme ? u"Doc"_s : u"Professeur documentaliste"_s);
        EXPECT_TRUE(apres.AutModeEnseignant.AccesATousLesEleves) << homonyme;
        EXPECT_EQ(apres.OrigineCreation, OCAPr_Pre_Documentaliste);
        // The profile is repaired in place, so its origin and its Ident must come through
        // unchanged.
        EXPECT_EQ(apres.Ident, abime.Ident);
    }
}

// CorrigerAutorisationsPersonnels [117], below 27.0.2.1: every staff profile takes the
// roll-call and booking limits of its program for the web space, and is rewritten; without
// the service, one message.
TEST(PatchsAutorisations, LimitesDesProfilsPersonnels117) {
    TBasePatchsEssai essai;
    TBaseViVur &base = *essai.Base;
    TXiAutorisationPersonnel &profils = *base.XiAutorisationPersonnel;
    TypeAutorisationPersonnel p;
    profils.ValeursParDefautDe(p);
    p.Libelle = u"Vie scolaire"_s;
    // The limits to be copied, 5 and 3, are set on this program's rights. The web space starts at
    // 1 for the roll call, so finding 5 there proves the copy.
    p.Autorisations[MCP_Dorvane].AutFeuilleAppel.SaisieNbJoursAvant = 5;
    p.Autorisations[MCP_Dorvane].AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable = 3;
    p.Autorisations[MCP_Net].AutFeuilleAppel.SaisieNbJoursAvant = 1;
    const uint32_t n = CreerSansControle(profils, p);

    MessagesLecture(base, TypeVersion{27, 0, 2, 0}, false);
    const TypeRubriqueAutorisation &net = profils.GetExistant(n).Autorisations[MCP_Net];
    EXPECT_EQ(net.AutFeuilleAppel.SaisieNbJoursAvant, 5u);
    EXPECT_EQ(net.AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable, 3);
    QStringList tous;
    // The expected calls cover every staff profile of the base, not just the one made here, in the
    // order of TousLesNumeros; list equality checks that order too.
    for (const uint32_t m : profils.TousLesNumeros()) tous << u"Personnel %1"_s.arg(m);
    // The filter leaves out the rewrites of teacher profiles, which are logged as "Professeur".
    EXPECT_EQ(essai.Autorisations->Appels.filter(u"Personnel"_s), tous);

    // The same base and version are read again, so the only change is the missing service.
    base.DictionnaireExtensions().SupprimerExtension(IServiceAutorisationPersonnelPatch::IID);
    EXPECT_EQ(MessagesLecture(base, TypeVersion{27, 0, 2, 0}, false),
              QStringList{u"Service IServiceAutorisationPersonnel absent"_s});
}

} // namespace

namespace {

// AffecterNaturesPunitionSanctionAuxProfils [105], below 27: every teacher profile, then
// every staff profile, may give every kind of punishment and of sanction.
TEST(PatchsAutorisations, NaturesDePunitionDesProfils105) {
    TBasePatchsEssai essai;
    TBaseViVur &base = *essai.Base;
    const uint32_t p = Profil(base, u"Lettres"_s);
    MessagesLecture(base, TypeVersion{26, 0, 2, 0}, false);
    // The number of kinds present in the base is the number each profile is expected to receive;
    // it ends the log entry, after the profile's number.
    const qsizetype punitions = base.XiNaturePunition->TousLesNumeros().size();
    const qsizetype sanctions = base.XiNatureSanction->TousLesNumeros().size();
    const QStringList &natures = essai.Autorisations->Natures;
    EXPECT_TRUE(natures.contains(u"PunitionsProf %1 %2"_s.arg(p).arg(punitions)))
        << natures.join(u'\n').toStdString();
    EXPECT_TRUE(natures.contains(u"SanctionsProf %1 %2"_s.arg(p).arg(sanctions)))
        << natures.join(u'\n').toStdString();
    const qsizetype profs = base.XiAutorisationProfesseur->NombreArticles();
    const qsizetype personnels = base.XiAutorisationPersonnel->NombreArticles();
    // Two entries for each profile, one for punishments and one for sanctions.
    EXPECT_EQ(natures.size(), 2 * (profs + personnels));
    // Teachers first.
    EXPECT_TRUE(natures.value(2 * profs).startsWith(u"PunitionsPersonnel"_s) || personnels == 0);
    essai.Autorisations->Natures.clear();
    MessagesLecture(base, TypeVersion{27, 0, 0, 0}, false);
    EXPECT_TRUE(essai.Autorisations->Natures.isEmpty());
}

} // namespace
