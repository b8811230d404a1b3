/*
 * Gives the InfoBase containers their conversions between stored values and document texts, with a
 * few lookups in the school base. Genres and periods are converted by fixed tables, and integer
 * lists go through the set reader and writer. The functions keep no changing state and can be
 * called in any order. A document or a base that does not fit is refused by an exception, whereas
 * a difference between two compared texts is only recorded, so that the comparison can go on.
 */
#include "services/infobase/WinInfoAbstraite.h"

#include "services/infobase/CorrespondanceAbstraite.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/TextesInfoBase.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Calendrier.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresGrille.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>

// RS_GenreInconnu is filled by Format and so uses %s; RS_ErreurComparaison is filled by
// QString::arg and needs numbered places.
TAV_RESSOURCE(WinInfoAbstraite, RS_GenreInconnu, "genre de ressource inconnu « %s »")
TAV_RESSOURCE(WinInfoAbstraite, RS_ErreurComparaison, "Erreur %1 : %2 <> %3")

namespace {

// The order must be that of TypeGenreRessource: the functions below use the genre's value as index
// and turn an index back into a genre.
const QString NomsGenres[NombreGenresRessource] = {
    QStringLiteral("Professeur"),     QStringLiteral("Groupe"),    QStringLiteral("Classe"),
    QStringLiteral("PartieDivision"), QStringLiteral("Salle"),     QStringLiteral("Eleve"),
    QStringLiteral("Responsable"),    QStringLiteral("Personnel"), QStringLiteral("Matiere"),
    QStringLiteral("Partition"),      QStringLiteral("Materiel")};

} // namespace

QString NomGenreRessource(TypeGenreRessource AGenre) {
    // A negative value becomes a huge size_t, so the single comparison below refuses both ends,
    // and the name is then empty.
    const auto i = size_t(AGenre);
    return i < size_t(NombreGenresRessource) ? NomsGenres[i] : QString();
}

TypeGenreRessource GenreRessourceDepuisNom(const QString &ANom) {
    // Tested apart because the table has no such name. Salle is therefore always written back as
    // "Salle".
    if (ANom == u"GroupeSalle") return TypeGenreRessource::Salle;
    for (int i = 0; i < NombreGenresRessource; ++i)
        if (NomsGenres[i] == ANom) return TypeGenreRessource(i);
    LeverDocumentInvalide(
        Format(ChargerChaineRessourceTraduite(WinInfoAbstraite_RS_GenreInconnu), ANom));
}

bool EstRessourceAvecGenre(const QString &ANomType) {
    // Narrower than the genre table: "Eleve" or "Matiere" has a name there but is not accepted
    // here.
    static const QStringList noms = {
        QStringLiteral("Professeur"), QStringLiteral("Salle"),  QStringLiteral("GroupeSalle"),
        QStringLiteral("Classe"),     QStringLiteral("Groupe"), QStringLiteral("PartieDivision")};
    return noms.contains(ANomType);
}

QString PeriodeVersTexte(int32_t APeriode) {
    switch (APeriode) {
    case 0: return QStringLiteral("A");
    case 1: return QStringLiteral("B");
    case 3: return QStringLiteral("Q");
    // 2 takes this way as well. A value outside 0 .. 3 does not survive a round trip: 7 is written
    // "AB" and read back as 2.
    default: return QStringLiteral("AB");
    }
}

int32_t TexteVersPeriode(const QString &ATexte) {
    if (ATexte == u"A") return 0;
    if (ATexte == u"B") return 1;
    if (ATexte == u"Q") return 3;
    return 2;
}

QString ListeIntegerVersTexte(const QList<int32_t> &AListe) {
    return EnsembleIntegerVersTexte(
        TypeEnsembleInteger(std::span<const int32_t>(AListe.data(), AListe.size())));
}

QList<int32_t> TexteVersListeInteger(const QString &ATexte, int32_t AMin, int32_t AMax) {
    return TexteVersEnsembleInteger(ATexte, AMin, AMax).GetItems();
}

bool JoursDemiPensionParDefaut(const QList<int32_t> &AJours, TBaseViVur &ABase) {
    const int32_t dernier = int32_t(ABase.ParametresGrille->GetJoursOuvresParCycle()) - 1;
    QList<int32_t> concernes;
    for (int32_t j = 0; j <= dernier; ++j)
        if (ABase.XiJourDeCycle->ConcerneParDemiPension(j)) concernes.append(j);
    // A sorted copy is compared, as concernes is built in ascending order. With days 1 and 3
    // concerned, the list 3, 1 matches, but 1, 1, 3 does not, since repeats are kept.
    QList<int32_t> jours = AJours;
    std::sort(jours.begin(), jours.end());
    return jours == concernes;
}

TBaseViVur &BaseEcoleConteneur(TBaseXi &ABase) {
    // The pointer form of the cast yields null instead of throwing std::bad_cast, which leaves the
    // choice of exception to the next line.
    auto *b = dynamic_cast<TBaseViVur *>(&ABase);
    if (!b) throw EInvalidCast(QStringLiteral("TBaseViVur"));
    return *b;
}

uint32_t PositionCalendrierDansBase(TBaseViVur &ABase, uint32_t ANumeroCalendrier) {
    if (ANumeroCalendrier == 0) return 0;
    // Ranks start at 1, which leaves 0 free for the answer "none"; a number that no calendar has
    // also gives 0.
    for (int32_t i = 1; i <= ABase.XiCalendrier->NombreArticles(); ++i)
        if (ABase.XiCalendrier->NumeroParRang(i) == ANumeroCalendrier) return uint32_t(i);
    return 0;
}

QString NomParDefautConteneur(const QString &APrefixe, uint32_t AId) {
    return APrefixe + QLatin1Char(' ') + QString::number(AId);
}

void ComparerTexteConteneur(TConteneur &APropre, const QString &AType, const QString &AChamp,
                            const QString &AAutre, const QString &APropreTexte) {
    // Equal texts return before Correspondant is used; when they differ, APropre must have one to
    // receive the error.
    if (AAutre == APropreTexte) return;
    APropre.Correspondant()->AjouterErreur(
        AType, APropre.Num(),
        ChargerChaineRessourceTraduite(WinInfoAbstraite_RS_ErreurComparaison)
            .arg(AChamp, AAutre, APropreTexte));
}
