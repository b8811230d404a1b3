/*
 * Turns a class council, or a teacher's councils, into display text: date, times, length, classes,
 * rooms, staff and subjects taught. The council row leads to its course and its session; the
 * course's place is counted from the start of the session, so dividing it by the session's places
 * per day gives the day, and the remainder gives the place within that day. Date and times go
 * through LirePlace, which also requires a placed course, while the length needs only the rows
 * read by Lire. Lists are sorted through the name or label indexes before being joined. A missing
 * council, course or session gives an empty text rather than an error in the methods that read
 * them through Lire.
 */
#include "queries/conseils/RequetesVisuConseilDeClasse.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/socle/ChaineRessource.h"
#include "queries/base/TextesVisu.h"
#include "queries/conseils/RequetesVisuHoraireSession.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "school/classes/Classe.h"
#include "school/classes/Salle.h"
#include "school/conseils/AssociationMatiereEffectif.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/MatiereDuree.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"

#include <map>

// Holds the bare word; the space before it is added where it is used, so that a text without the
// word has no trailing space.
TAV_RESSOURCE(RequetesVisuConseilDeClasse, RS_ElevesEnMinuscule, "élèves")

namespace {
// The view owns nothing: the array must outlive it and must not be resized while it is in use.
std::span<const uint32_t> Vue(const TCardinalDynArray &ANumeros) {
    return {ANumeros.constData(), size_t(ANumeros.size())};
}

// Both empty when the first is empty or "0"; the second in "( … )" when asked.
std::pair<QString, QString> PaireConseils(const QString &APremier, const QString &ASecond,
                                          bool AEntreParentheses) {
    // For example "5" and "2" give "5" and "( 2 )" with parentheses, whereas "0" and "0" give two
    // empty texts, not "( 0 )".
    if (APremier.isEmpty() || APremier == QStringLiteral("0")) return {};
    return {APremier,
            AEntreParentheses ? QStringLiteral("( ") + ASecond + QStringLiteral(" )") : ASecond};
}
} // namespace

// The outputs may be used only when this returns true. With no council, ACours and ASession are
// not written at all, and callers leave them uninitialised; with a council but no course or
// session, one of them is null.
bool TRequetesVisuConseilDeClasse::Lire(uint32_t AConseil, const TypeConseilDeClasse *&AConseil_,
                                        const TypeCours *&ACours,
                                        const TypeSessionConseil *&ASession) const {
    AConseil_ = FConseils.Get(AConseil);
    if (!AConseil_) return false;
    ACours = FCours.Get(AConseil_->NumeroCours);
    ASession = FSessions.Get(AConseil_->NumeroSession);
    return ACours && ASession;
}

// Besides checking the state of the course, this guarantees callers a non-zero DureeParJour, which
// they divide by without testing it again. ASessionNumero is written only once the rows are known
// to exist.
bool TRequetesVisuConseilDeClasse::LirePlace(uint32_t AConseil, const TypeCours *&ACours,
                                             const TypeSessionConseil *&ASession,
                                             uint32_t &ASessionNumero) const {
    const TypeConseilDeClasse *conseil;
    if (!Lire(AConseil, conseil, ACours, ASession)) return false;
    // A session without places per day places nothing.
    if (ASession->DureeParJour == 0) return false;
    ASessionNumero = conseil->NumeroSession;
    // In another state the course's Place is not to be read as a position, so the date and times
    // stay empty.
    return ACours->Etat == Impose || ACours->Etat == Pose;
}

QString TRequetesVisuConseilDeClasse::StrDateConseil(uint32_t AConseil,
                                                     const QString &AFormat) const {
    const TypeCours *cours;
    const TypeSessionConseil *session;
    uint32_t numero;
    if (!LirePlace(AConseil, cours, session, numero)) return QString();
    // The quotient is the number of days after the first one: with 40 places per day, place 95
    // gives 95 / 40 = 2, so two open days after DateDebut. Place 39 gives 0, the first day itself.
    return StrDateFormatVisu(
        AFormat, FDatesCycles.DateApresJoursOuvres(session->DateDebut,
                                                   int32_t(cours->Place / session->DureeParJour)));
}

QString TRequetesVisuConseilDeClasse::StrHeureDebutConseil(uint32_t AConseil) const {
    const TypeCours *cours;
    const TypeSessionConseil *session;
    uint32_t numero;
    if (!LirePlace(AConseil, cours, session, numero)) return QString();
    // The remainder is the place within the day: with 40 places per day, place 95 gives 15.
    return FVisuHoraires.StrHoraireDePlace(numero, cours->Place % session->DureeParJour, H_Debut);
}

QString TRequetesVisuConseilDeClasse::StrHeureFinConseil(uint32_t AConseil) const {
    const TypeCours *cours;
    const TypeSessionConseil *session;
    uint32_t numero;
    // A course of no length has no last place: the subtraction below would name the place before
    // its start.
    if (!LirePlace(AConseil, cours, session, numero) || cours->Duree == 0) return QString();
    // The last place is included in the council, hence the minus one. With 40 places per day, a
    // council at place 95 lasting 4 places covers 95 to 98, and 98 % 40 = 18.
    const uint32_t derniere = (cours->Place + cours->Duree - 1) % session->DureeParJour;
    QString texte = FVisuHoraires.StrHoraireDePlace(numero, derniere, H_Fin);
    // When the last place has no end time of its own, the start of the following one stands for
    // it: after place 18, the start of place 19. A council as long as a whole day or longer gets
    // no such replacement and keeps the empty text.
    if (texte.isEmpty() && cours->Duree < session->DureeParJour)
        texte = FVisuHoraires.StrHoraireDePlace(numero, derniere + 1, H_Debut);
    return texte;
}

// The length of a place belongs to the session, so a number of places means a duration only
// together with its session.
QString TRequetesVisuConseilDeClasse::DureeDePlacesDeSession(uint32_t ASession,
                                                             uint32_t APlaces) const {
    return DureeEnChaineVisu(*this,
                             TypeDuree{FPlacesSession.DureePlaceDeSession(ASession) * APlaces});
}

// Reads through Lire and not LirePlace, so a council that is not placed yet still shows its
// length.
QString TRequetesVisuConseilDeClasse::StrDureeConseil(uint32_t AConseil) const {
    const TypeConseilDeClasse *conseil;
    const TypeCours *cours;
    const TypeSessionConseil *session;
    if (!Lire(AConseil, conseil, cours, session)) return QString();
    return DureeDePlacesDeSession(conseil->NumeroSession, cours->Duree);
}

QString
TRequetesVisuConseilDeClasse::StrDureeConseils(uint32_t ASession,
                                               const TypeEnsembleCardinal &AConseils) const {
    // Lengths are added as places and converted once at the end, so councils of 3 and 4 places are
    // shown as the duration of 7. The conversion uses ASession's place length for the whole sum,
    // without looking at the session each council names.
    uint32_t places = 0;
    for (const uint32_t c : AConseils.Items()) {
        const TypeConseilDeClasse *conseil = FConseils.Get(c);
        if (!conseil) continue;
        if (const TypeCours *cours = FCours.Get(conseil->NumeroCours)) places += cours->Duree;
    }
    return DureeDePlacesDeSession(ASession, places);
}

QString TRequetesVisuConseilDeClasse::StrDateClotureNotesConseil(uint32_t AConseil,
                                                                 const QString &AFormat) const {
    // Only the council row has to exist here; neither its course nor a placement is needed.
    if (!FConseils.Get(AConseil)) return QString();
    return StrDateFormatVisu(AFormat, FRequetesConseils.DateClotureDuConseil(AConseil));
}

// Shared by the joined text and the list form, so both show the same names in the same order.
QStringList TRequetesVisuConseilDeClasse::NomsClasses(uint32_t AConseil) const {
    if (!FConseils.Get(AConseil)) return {};
    TCardinalDynArray tries;
    FClasses.IndexOrdreNom().TrierNumeros(
        tries, FRequetesConseils.ClassesDuConseil(AConseil).Items(), false);
    QStringList noms;
    for (const uint32_t c : tries) {
        // The test comes after the trimming, so a name that ElaguerVisu reduces to nothing is left
        // out too and adds no stray separator.
        const QString nom = ElaguerVisu(FClasses.Get(c)->Nom);
        if (!nom.isEmpty()) noms << nom;
    }
    return noms;
}

QString TRequetesVisuConseilDeClasse::StrClassesConseilNumero(uint32_t AConseil,
                                                              const QString &ASeparateur) const {
    return NomsClasses(AConseil).join(ASeparateur);
}

TypeListeString TRequetesVisuConseilDeClasse::ListeNomsClassesConseil(uint32_t AConseil) const {
    // Kept in a named variable because the span below points into it and needs it alive while the
    // list is built.
    const QStringList noms = NomsClasses(AConseil);
    return TypeListeString(std::span<const QString>(noms.constData(), size_t(noms.size())));
}

QString TRequetesVisuConseilDeClasse::StrSallesConseilNumero(uint32_t AConseil,
                                                             const QString &ASeparateur) const {
    if (!FConseils.Get(AConseil)) return QString();
    TCardinalDynArray tries;
    // Sorted on the room numbers before the names are read, so the order comes from the index and
    // not from the joined text.
    FSalles.IndexOrdreNom().TrierNumeros(tries, FRequetesConseils.SallesDuConseil(AConseil).Items(),
                                         false);
    return TDynArray::ChaineDesLibellesArticles(
        Vue(tries), [this](uint32_t ASalle) { return FSalles.Get(ASalle)->Nom; }, ASeparateur,
        false);
}

QString
TRequetesVisuConseilDeClasse::StrAutreParticipantPourUnConseil(uint32_t AConseil,
                                                               const QString &ASeparateur) const {
    TCardinalDynArray personnels;
    for (const uint32_t c : FConvocations.ConvocationsDuConseil(AConseil)) {
        const TypeConvocationConseil *convocation = FConvocations.Get(c);
        // NumeroConvoque is read as a staff number only for this kind of convocation; without the
        // filter, numbers of other kinds would be looked up among the staff.
        if (convocation && convocation->GenreConvoque == GCC_AutrePersonnel)
            personnels.append(convocation->NumeroConvoque);
    }
    return TDynArray::ChaineDesLibellesArticles(
        Vue(personnels),
        [this](uint32_t APersonnel) { return FVisuPersonnel.StrNom(APersonnel, MNP_Nom_Prenom); },
        ASeparateur, false);
}

std::pair<QString, QString>
TRequetesVisuConseilDeClasse::StrNbConseilsProfesseur(uint32_t ASession, uint32_t AProfesseur,
                                                      bool AEntreParentheses) const {
    // Councils are counted by marking period, not by session, so two sessions of the same period
    // give the same figures. Session 0 passes period 0 without looking up a session.
    const uint32_t periode = ASession == 0 ? 0 : FSessions.GetNumeroPeriodeNotation(ASession);
    const int32_t tous = FRequetesConseils.NombreConseilsDuProfesseur(periode, AProfesseur, false);
    // The second query is skipped when the first finds nothing, as PaireConseils then drops both
    // texts anyway.
    const int32_t obligatoires =
        tous > 0 ? FRequetesConseils.NombreConseilsDuProfesseur(periode, AProfesseur, true) : 0;
    return PaireConseils(QString::number(tous), QString::number(obligatoires), AEntreParentheses);
}

std::pair<QString, QString>
TRequetesVisuConseilDeClasse::StrDureeConseilsProfesseur(uint32_t ASession, uint32_t AProfesseur,
                                                         bool AEntreParentheses) const {
    const uint32_t periode = ASession == 0 ? 0 : FSessions.GetNumeroPeriodeNotation(ASession);
    const int32_t tous = FRequetesConseils.DureeConseilsDuProfesseur(periode, AProfesseur, false);
    // Leaves before the second query, and nothing is formatted for a teacher without placed time.
    if (tous <= 0) return {};
    const int32_t obligatoires =
        FRequetesConseils.DureeConseilsDuProfesseur(periode, AProfesseur, true);
    // Places are converted by the grid here, not by a session's place length as in
    // DureeDePlacesDeSession, since the total is for a period and no single session is passed.
    const auto texte = [this](int32_t APlaces) {
        return APlaces <= 0 ? QString()
                            : DureeEnChaineVisu(*this, TypeDuree{FGrille.DureeDePlaces(APlaces)});
    };
    return PaireConseils(texte(tous), texte(obligatoires), AEntreParentheses);
}

QString TRequetesVisuConseilDeClasse::StrInfosEnseignementProfesseurNumeroDeConseilNumeroSurDomaine(
    uint32_t AConseil, uint32_t AProfesseur, TypeDomaine ADomaine, const QString &ASeparateur,
    bool AAvecEleves) const {
    std::unique_ptr<TAssociationMatiereDuree> durees;
    std::unique_ptr<TAssociationMatiereEffectif> effectifs;
    FRequetesConseils.DureesEtEffectifsDuProfesseurDansConseil(AConseil, AProfesseur, ADomaine,
                                                               durees, effectifs);
    // Both results are needed, the durations to group the subjects and the pupil counts to fill
    // each line.
    if (!durees || !effectifs) return QString();
    // Grouped by duration to the second, shorter first; a group's subjects in label order.
    std::map<int32_t, std::pair<TypeDuree, TCardinalDynArray>> groupes;
    // The ordered map later yields the groups from the shortest to the longest. Subjects with the
    // same key share one entry, whose duration is that of the last one read; two subjects of 3600
    // seconds and one of 7200 make two groups.
    for (auto i = durees->cbegin(); i != durees->cend(); ++i) {
        auto &groupe = groupes[i.value().DureeEnUnitesExactes(86400)];
        groupe.first = i.value();
        groupe.second.append(i.key());
    }
    // The space is part of this text, so the pattern below gives "12/25 élèves" with the word and
    // "12/25" without it.
    const QString eleves = AAvecEleves
                               ? u' ' + ChargerChaineRessourceTraduite(
                                            RequetesVisuConseilDeClasse_RS_ElevesEnMinuscule)
                               : QString();
    QStringList textesGroupes;
    for (auto &[cle, groupe] : groupes) {
        TCardinalDynArray matieres;
        FMatieres.IndexLibelleCode().TrierNumeros(matieres, groupe.second, false);
        const QString duree = DureeEnChaineVisu(*this, groupe.first);
        QStringList lignes;
        for (const uint32_t m : matieres) {
            const auto effectif = effectifs->constFind(m);
            // A subject with a duration but no pupil count gives an empty line, which still takes
            // its place between separators. Otherwise 12 pupils out of a total of 25 give the
            // label, then "(12/25)", a dash and the group's duration.
            lignes << (effectif == effectifs->cend() ? QString()
                                                     : QStringLiteral("%1 (%2/%3%4) - %5")
                                                           .arg(FMatieres.Get(m)->Libelle)
                                                           .arg(effectif.value())
                                                           .arg(effectifs->EffectifTotal)
                                                           .arg(eleves, duree));
        }
        textesGroupes << lignes.join(ASeparateur);
    }
    // Groups are joined with the same separator as their lines, so the result reads as one flat
    // list with no mark between durations.
    return textesGroupes.join(ASeparateur);
}

QString TRequetesVisuConseilDeClasse::StrInfosEnseignementProfesseursDeConseil(
    uint32_t AConseil, std::span<const uint32_t> AProfesseurs) const {
    if (AProfesseurs.empty()) return QString();
    if (AProfesseurs.size() == 1)
        return StrInfosEnseignementProfesseurNumeroDeConseilNumeroSurDomaine(
            AConseil, AProfesseurs[0], DomainePlein, QStringLiteral(", "), false);
    // A set, so that a subject taught by several of the teachers is named once.
    TypeEnsembleCardinal matieres;
    // The query takes a list of councils, so the single one is passed as an array of one.
    const uint32_t conseils[] = {AConseil};
    for (const uint32_t p : AProfesseurs)
        for (const uint32_t m :
             FRequetesConseils
                 .NumerosMatieresEnseigneesParProfesseurNumeroDansConseilsNumerosSurDomaine(
                     p, conseils, DomainePlein)
                 .Items())
            matieres.Add(m);
    // Sorting comes after the merge, so the order of AProfesseurs has no effect on the text.
    TCardinalDynArray tries;
    FMatieres.IndexLibelleCode().TrierNumeros(tries, matieres.Items(), false);
    return FMatieres.StrLibelles(tries, 0, QStringLiteral(", "));
}
