// The patches of the rights profiles: each profile is rewritten whole through its service,
// only when a rule changed it (the staff's always), one guard per profile; and the kinds of
// punishment and sanction every profile may give.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "school/base/BaseViVur.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"

#include "core/socle/ChaineRessource.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsAutorisations, RS_PunitionsInternet,
              "Désactiver dans les autorisations profs de AccesPunitions & SaisiePunitions pour "
              "le .Net")
TAV_RESSOURCE(PatchsAutorisations, RS_ValiderPalier,
              "Synchroniser ValiderPalier dans les autorisations Profs entre Dv & .Net")
TAV_RESSOURCE(PatchsAutorisations, RS_LibelleDocumentaliste, "Professeur documentaliste")

namespace {

// The most cycles after a change the web space may allow; more reads as a damaged value.
constexpr uint32_t KNbCyclesApresModifMax = 62;

bool Activer(bool &ADroit) {
    if (ADroit) return false;
    ADroit = true;
    return true;
}

// Entering durations needs entering wishes, and any entry needs access to the meetings.
bool CorrigerRencontres(TypeAutorisationRencontre &A) {
    bool change = false;
    if (A.SaisieDureeProfMesRencontres) change |= Activer(A.SaisieDesiderataProfMesRencontres);
    if (A.SaisieDesiderataProfMesRencontres || A.SaisieIProfMesRencontres ||
        A.SaisieDRespMesRencontres || A.SaisieIRespMesRencontres)
        change |= Activer(A.AccesMesRencontres);
    return change;
}

} // namespace

// Each teacher profile that AChanger changes (true when it did), rewritten through the
// service; ACompter counts the rewrites, else their failures are dropped.
void TListePatcheursNetBaseDizudo::CorrigerAutorisationsProfesseursSelon(
    const std::function<bool(TypeAutorisationProfesseur &)> &AChanger, bool ACompter) {
    const TXiAutorisationProfesseur &profils = *BaseVuz()->XiAutorisationProfesseur;
    QList<std::pair<uint32_t, TypeAutorisationProfesseur>> changes;
    for (const uint32_t n : profils.TousLesNumeros()) {
        TypeAutorisationProfesseur p = profils.GetExistant(n);
        if (AChanger(p)) changes.append({n, p});
    }
    if (changes.isEmpty()) return;
    TPtr<IServiceAutorisationProfesseurPatch> service;
    if (ACompter) {
        service =
            ServiceOuNonCorrigees<IServiceAutorisationProfesseurPatch>(uint32_t(changes.size()));
        if (!service) return;
        for (const auto &c : changes)
            CorrigerEnComptant([&] { service->ModifierSurModele(c.first, c.second); });
        return;
    }
    service =
        ServiceOuAbsent<IServiceAutorisationProfesseurPatch>(u"IServiceAutorisationProfesseur"_s);
    if (!service) return;
    for (const auto &c : changes) SansEchec([&] { service->ModifierSurModele(c.first, c.second); });
}

// Punishments are no longer open on the web space.
void TListePatcheursNetBaseDizudo::DesactiverAutorisationsPunitionsProfesseurs() {
    CorrigerAutorisationsProfesseursSelon(
        [](TypeAutorisationProfesseur &AProfil) {
            TypeAutorisationPunition &p = AProfil.AutInternet.AutPunition;
            const bool change = p.AccesPunitions || p.SaisiePunitions;
            p.AccesPunitions = false;
            p.SaisiePunitions = false;
            return change;
        },
        true);
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsAutorisations_RS_PunitionsInternet));
}

// The web space validates stages as the teacher mode does, where it enters marks.
void TListePatcheursNetBaseDizudo::SynchroniserValiderPalierAutorisationsProfesseurs() {
    CorrigerAutorisationsProfesseursSelon(
        [](TypeAutorisationProfesseur &AProfil) {
            bool &internet = AProfil.AutInternet.AutCompetence.ValiderPalier;
            const bool enseignant = AProfil.AutModeEnseignant.AutCompetence.ValiderPalier;
            if (!AProfil.AutInternet.SaisieNotes || internet == enseignant) return false;
            internet = enseignant;
            return true;
        },
        true);
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsAutorisations_RS_ValiderPalier));
}

// Rights that depend on another get it: booking needs searching, any change of one's
// courses needs changing them, entering internships needs the internship right.
void TListePatcheursNetBaseDizudo::InitialiserAutorisationsProfesseurs() {
    CorrigerAutorisationsProfesseursSelon(
        [](TypeAutorisationProfesseur &AProfil) {
            bool change = false;
            TypeAutorisationGestionSemaine &semaine = AProfil.AutInternet.AutGestionSemaine;
            if (semaine.ReserverCreneau) change |= Activer(semaine.RechercherCreneauLibre);
            if (!semaine.ModifierMesCours &&
                (semaine.AjouterProfMesCours || semaine.ModifierSalleMesCours ||
                 semaine.ModifierMemoPPEquipePedagogique || semaine.ModifierMemoMesCours ||
                 semaine.DeplacerMesCours)) {
                if (semaine.ModifierMemoPPEquipePedagogique) Activer(semaine.ModifierMemoMesCours);
                change |= Activer(semaine.ModifierMesCours);
            }
            if (semaine.NbCyclesApresModif > KNbCyclesApresModifMax) {
                semaine.NbCyclesApresModif = 0;
                change = true;
            }
            change |= CorrigerRencontres(AProfil.AutInternet.AutRencontres);
            change |= CorrigerRencontres(AProfil.AutModeEnseignant.AutRencontres);
            TypeAutorisationStage &stage = AProfil.AutModeEnseignant.AutStage;
            if (stage.LimiterSaisieEleves || stage.LimiterSaisieClasse)
                change |= Activer(stage.SaisieStage);
            return change;
        },
        false);
}

// The web space reaches the other teachers' services as the teacher mode does.
void TListePatcheursNetBaseDizudo::CompleterAutorisationsProfesseurs() {
    CorrigerAutorisationsProfesseursSelon(
        [](TypeAutorisationProfesseur &AProfil) {
            bool &internet = AProfil.AutInternet.AccesServiceAutreProfs;
            const bool enseignant = AProfil.AutModeEnseignant.AccesServiceAutreProfs;
            if (internet == enseignant) return false;
            internet = enseignant;
            return true;
        },
        false);
}

// The predefined documentalist profile takes its name back unless a profile already bears
// it, and its default rights in any case.
void TListePatcheursNetBaseDizudo::CorrigerProfilProfesseurDocumentaliste() {
    const TXiAutorisationProfesseur &profils = *BaseVuz()->XiAutorisationProfesseur;
    const uint32_t d = profils.NumeroProfilDocumentaliste();
    if (d == 0) return;
    const TPtr<IServiceAutorisationProfesseurPatch> service =
        ServiceOuAbsent<IServiceAutorisationProfesseurPatch>(u"IServiceAutorisationProfesseur"_s);
    if (!service) return;
    SansEchec([&] {
        const TypeAutorisationProfesseur &ancien = profils.GetExistant(d);
        TypeAutorisationProfesseur p = profils.ProfilPredefini(OCAPr_Pre_Documentaliste);
        p.Ident = ancien.Ident;
        p.Libelle = ancien.Libelle;
        const QString libelle =
            ChargerChaineRessourceTraduite(PatchsAutorisations_RS_LibelleDocumentaliste);
        if (profils.NumeroDeLibelle(libelle) == 0) p.Libelle = libelle;
        service->ModifierSurModele(d, p);
    });
}

// The web space's roll-call and booking limits are the ones of the staff program.
void TListePatcheursNetBaseDizudo::CorrigerAutorisationsPersonnels() {
    const TXiAutorisationPersonnel &profils = *BaseVuz()->XiAutorisationPersonnel;
    const TCardinalDynArray numeros = profils.TousLesNumeros();
    if (numeros.isEmpty()) return;
    const TPtr<IServiceAutorisationPersonnelPatch> service =
        ServiceOuAbsent<IServiceAutorisationPersonnelPatch>(u"IServiceAutorisationPersonnel"_s);
    if (!service) return;
    for (const uint32_t n : numeros) {
        TypeAutorisationPersonnel p = profils.GetExistant(n);
        const TypeRubriqueAutorisation &dorvane = p.Autorisations[MCP_Dorvane];
        TypeRubriqueAutorisation &net = p.Autorisations[MCP_Net];
        net.AutFeuilleAppel.SaisieNbJoursAvant = dorvane.AutFeuilleAppel.SaisieNbJoursAvant;
        net.AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable =
            dorvane.AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable;
        SansEchec([&] { service->Modifier(n, p); });
    }
}

// Every profile may give every kind of punishment and sanction. Unguarded.
void TListePatcheursNetBaseDizudo::AffecterNaturesPunitionSanctionAuxProfils() {
    TBaseViVur &base = *BaseVuz();
    const TCardinalDynArray professeurs = base.XiAutorisationProfesseur->TousLesNumeros();
    const TCardinalDynArray personnels = base.XiAutorisationPersonnel->TousLesNumeros();
    if (professeurs.isEmpty() && personnels.isEmpty()) return;
    const TPtr<IServiceRelationProfilAutorisationNaturePunitionSanctionPatch> service =
        ServiceOuAbsent<IServiceRelationProfilAutorisationNaturePunitionSanctionPatch>(
            u"IServiceRelationProfilAutorisationNaturePunitionSanction"_s);
    if (!service) return;
    const TCardinalDynArray punitions = base.XiNaturePunition->TousLesNumeros();
    const TCardinalDynArray sanctions = base.XiNatureSanction->TousLesNumeros();
    for (const uint32_t p : professeurs) {
        service->AffecterNaturesPunitionALAutorisationProfNumero(p, punitions);
        service->AffecterNaturesSanctionALAutorisationProfNumero(p, sanctions);
    }
    for (const uint32_t p : personnels) {
        service->AffecterNaturesPunitionALAutorisationPersonnelNumero(p, punitions);
        service->AffecterNaturesSanctionALAutorisationPersonnelNumero(p, sanctions);
    }
}
