/*
 * Gives the times and texts shown at the start and end of each slot of a school day, found through
 * a unique index on place and position. The grid settings tell how many places a day has, and the
 * place equal to that count stands for the day's end, which is read from the last place's end
 * label. Single lookups go through Libelle, while TableauxLibellesHoraires reads the whole table
 * in one pass.
 */
#include "school/calendrier/LibelleHoraire.h"

#include "school/parametres/ParametresGrille.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiLibelleHoraire_Base::TXiLibelleHoraire_Base(TParametresGrille &AGrille)
    : TXiClientServeur(u"TXiLibelleHoraire"_s), FGrille(AGrille) {
    FIndexPlace = CreerIndex(true, {u"PlaceDansJour"_s, u"PositionPlage"_s});
}

uint32_t TXiLibelleHoraire::NumeroDeLibelleHoraire(uint32_t APlace,
                                                   TypePositionPlage APosition) const {
    TypeLibelleHoraire cle{};
    cle.PlaceDansJour = APlace;
    cle.PositionPlage = APosition;
    return FIndexPlace->NumeroDeCle(&cle);
}

bool TXiLibelleHoraire::LireLibelleHoraire(uint32_t APlace, TypePositionPlage APosition,
                                           TypeLibelleHoraire &ARecord) const {
    return Lire(NumeroDeLibelleHoraire(APlace, APosition), ARecord);
}

// The position comes before the place here, the reverse of NumeroDeLibelleHoraire.
TDateTime TXiLibelleHoraire::GetHoraire(TypePositionPlage APosition, uint32_t APlace) const {
    return ChampOu(Libelle(APlace, APosition), &TypeLibelleHoraire::Horaire);
}

QString TXiLibelleHoraire::GetStrHoraire(TypePositionPlage APosition, uint32_t APlace) const {
    return ChampOu(Libelle(APlace, APosition), &TypeLibelleHoraire::StrHoraire);
}

bool TXiLibelleHoraire::GetAffichageEcran(TypePositionPlage APosition, uint32_t APlace) const {
    return ChampOu(Libelle(APlace, APosition), &TypeLibelleHoraire::AffichageEcran);
}

bool TXiLibelleHoraire::GetAffichageImpression(TypePositionPlage APosition, uint32_t APlace) const {
    return ChampOu(Libelle(APlace, APosition), &TypeLibelleHoraire::AffichageImpression);
}

bool TXiLibelleHoraire::EstFinDeJournee(uint32_t APlace) const {
    // With no place a day there is no last place to read.
    const uint32_t places = FGrille.GetPlacesParJour();
    // In a day of 10 places, numbered 0 to 9, only 10 is the day's end. The test on 0 also
    // protects the callers that read APlace - 1, which would wrap around for place 0.
    return places > 0 && APlace == places;
}

QString TXiLibelleHoraire::GetStrHoraireDebutPlace(uint32_t APlace) const {
    if (EstFinDeJournee(APlace)) return GetStrHoraire(H_Fin, APlace - 1);
    return GetStrHoraire(H_Debut, APlace);
}

QString TXiLibelleHoraire::GetStrHoraireFinPlace(uint32_t APlace) const {
    // In a day of 10 places, 10 and 9 both read the end label of 9, while 3 reads the start label
    // of 4. The end label of an inner place is not used here.
    if (EstFinDeJournee(APlace)) return GetStrHoraire(H_Fin, APlace - 1);
    if (EstFinDeJournee(APlace + 1)) return GetStrHoraire(H_Fin, APlace);
    return GetStrHoraire(H_Debut, APlace + 1);
}

TDateTime TXiLibelleHoraire::GetHoraireDebutPlace(uint32_t APlace) const {
    // Places of the day come first, then the day's end; anything further has no time.
    if (APlace < FGrille.GetPlacesParJour()) return GetHoraire(H_Debut, APlace);
    if (EstFinDeJournee(APlace)) return GetHoraire(H_Fin, APlace - 1);
    return 0.0;
}

void TXiLibelleHoraire::TableauxLibellesHoraires(QList<TypeLibelleHoraire> &ADebuts,
                                                 QList<TypeLibelleHoraire> &AFins) const {
    const uint32_t places = FGrille.GetPlacesParJour();
    const TypeLibelleHoraire vide = Defaut();
    // One entry more than there are places, so that the day's end can be used as an index.
    ADebuts = QList<TypeLibelleHoraire>(qsizetype(places) + 1, vide);
    AFins = ADebuts;
    for (const uint32_t n : FIndexPlace->Numeros()) {
        const TypeLibelleHoraire &r = *Get(n);
        // Keeps the index below within the lists. Once positions past H_Fin are gone, whatever is
        // not H_Debut belongs to the ends.
        if (r.PlaceDansJour > places || r.PositionPlage > H_Fin) continue;
        (r.PositionPlage == H_Debut ? ADebuts : AFins)[r.PlaceDansJour] = r;
    }
}

TDateTime TXiLibelleHoraire::HoraireParDefaut(uint32_t APlace) const {
    // Times are fractions of a day and 1/3 is 08:00: with places of 1/24, place 2 gives 2/24 +
    // 8/24, or 10:00. Stored labels play no part.
    return APlace * FGrille.GetDureePlace() + 1.0 / 3.0;
}
