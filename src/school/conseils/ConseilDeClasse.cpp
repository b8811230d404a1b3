/*
 * Answers questions about class councils: which sessions and courses they belong to, and which of
 * them are in the current extraction. Most session queries share one index on session and
 * extraction flag, read by session alone for all councils or by both fields for the extracted
 * ones. The queries over several sessions repeat the single-session ones, and the field getters
 * give a neutral value for an absent council, which the set-building methods rely on or test for
 * themselves.
 */
#include "school/conseils/ConseilDeClasse.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeConseil = TypeConseilDeClasse;

TXiConseilDeClasse_Base::TXiConseilDeClasse_Base(TXiCours &ACours, TXiSessionConseil &ASessions)
    : TXiClientServeur(u"TXiConseilDeClasse"_s), FCours(ACours), FSessions(ASessions) {
    FIndexSessionCours = CreerIndex(false, {u"NumeroSession"_s, u"NumeroCours"_s});
    // Uniqueness is what lets ConseilDuCours answer with a single number: a course cannot have two
    // councils.
    FIndexCours = CreerIndex(true, {u"NumeroCours"_s});
    // The exclamation mark reverses the order of the flag, so that extracted councils come before
    // the others within a session.
    FIndexSessionExtrait = CreerIndex(false, {u"NumeroSession"_s, u"!EstExtrait"_s});
}

void TXiConseilDeClasse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCours"_s}, &FCours, false);
    DeclarerReferencement({u"NumeroSession"_s}, &FSessions, false);
}

void TXiConseilDeClasse::ValeursParDefautDe(TypeConseil &ARecord) const {
    // The inherited defaults come first; called later, they could overwrite the two values set
    // here.
    TXiConseilDeClasse_Base::ValeursParDefautDe(ARecord);
    ARecord.CouleurConseil = CouleurParDefaut;
    // A new council starts inside the extraction, so it shows up at once in the extracted lists
    // and counts.
    ARecord.EstExtrait = true;
}

uint32_t TXiConseilDeClasse::ConseilDuCours(uint32_t ACours) const {
    return NumeroDeChamp(*FIndexCours, &TypeConseil::NumeroCours, ACours);
}

TCardinalDynArray TXiConseilDeClasse::ConseilsDeLaSession(uint32_t ASession) const {
    // The final 1 limits the comparison to the session, so both values of the flag match and the
    // index order puts the extracted councils first.
    return NumerosDeChamp(*FIndexSessionExtrait, &TypeConseil::NumeroSession, ASession, 1);
}

TypeListeCardinal
TXiConseilDeClasse::ConseilsDesSessions(std::span<const uint32_t> ASessions) const {
    TypeListeCardinal r;
    for (const uint32_t session : ASessions) {
        const TCardinalDynArray conseils = ConseilsDeLaSession(session);
        r.Append(std::span<const uint32_t>(conseils.data(), conseils.size()));
    }
    return r;
}

int32_t TXiConseilDeClasse::NombreConseilsDeLaSession(uint32_t ASession) const {
    // Counts in the index without building the list. The flag in the key stays false but is not
    // compared, since only one field is.
    TypeConseil cle{};
    cle.NumeroSession = ASession;
    return FIndexSessionExtrait->NombreDeCle(&cle, 1);
}

int32_t TXiConseilDeClasse::NombreConseilsDesSessions(std::span<const uint32_t> ASessions) const {
    int32_t r = 0;
    // A session given twice is counted twice: {4, 4} with three councils in session 4 gives 6.
    for (const uint32_t session : ASessions) r += NombreConseilsDeLaSession(session);
    return r;
}

TypeListeCardinal TXiConseilDeClasse::ConseilsExtraitsDeLaSession(uint32_t ASession) const {
    TypeConseil cle{};
    cle.NumeroSession = ASession;
    cle.EstExtrait = true;
    // Without a field count the whole key is compared, session and flag, which leaves out the
    // councils not extracted.
    const TCardinalDynArray conseils = FIndexSessionExtrait->NumerosDeCle(&cle);
    return TypeListeCardinal(std::span<const uint32_t>(conseils.data(), conseils.size()));
}

int32_t TXiConseilDeClasse::NombreConseilsExtraitsDeLaSession(uint32_t ASession) const {
    TypeConseil cle{};
    cle.NumeroSession = ASession;
    cle.EstExtrait = true;
    return FIndexSessionExtrait->NombreDeCle(&cle);
}

int32_t
TXiConseilDeClasse::NombreConseilsExtraitsDesSessions(std::span<const uint32_t> ASessions) const {
    int32_t r = 0;
    for (const uint32_t session : ASessions) r += NombreConseilsExtraitsDeLaSession(session);
    return r;
}

TypeListeCardinal TXiConseilDeClasse::CoursEnEchecDesConseilsExtraits(uint32_t ASession) const {
    TypeListeCardinal r;
    for (const uint32_t conseil : ConseilsExtraitsDeLaSession(ASession).Items()) {
        const uint32_t cours = GetNumeroCours(conseil);
        // The course has to exist before its state is read, so a council whose course has no row
        // adds nothing.
        if (FCours.Get(cours) && FCours.GetEtat(cours) == EnEchec) r.Append(cours);
    }
    return r;
}

uint32_t TXiConseilDeClasse::GetNumeroSession(uint32_t AConseil) const {
    return ChampOu(Get(AConseil), &TypeConseil::NumeroSession);
}

uint32_t TXiConseilDeClasse::GetNumeroCours(uint32_t AConseil) const {
    return ChampOu(Get(AConseil), &TypeConseil::NumeroCours);
}

void TXiConseilDeClasse::GetSessionEtCours(uint32_t AConseil, uint32_t &ASession,
                                           uint32_t &ACours) const {
    ASession = GetNumeroSession(AConseil);
    ACours = GetNumeroCours(AConseil);
}

TColor TXiConseilDeClasse::GetCouleurConseil(uint32_t AConseil) const {
    // The default colour is passed explicitly because a zero TColor would be a real colour, black,
    // and not the absence of one.
    return ChampOu(Get(AConseil), &TypeConseil::CouleurConseil, CouleurParDefaut);
}

TypeEnsembleCardinal
TXiConseilDeClasse::SessionsDesConseils(std::span<const uint32_t> AConseils) const {
    TypeEnsembleCardinal r;
    // Absent councils are skipped here by testing the row itself, so they do not bring session 0
    // into the set.
    for (const uint32_t conseil : AConseils)
        if (const TypeConseil *c = Get(conseil)) r.Add(c->NumeroSession);
    return r;
}

TypeEnsembleCardinal
TXiConseilDeClasse::CoursDesConseils(std::span<const uint32_t> AConseils) const {
    TypeEnsembleCardinal r;
    // An absent council yields course 0, which the condition drops along with any row holding no
    // course.
    for (const uint32_t conseil : AConseils)
        if (const uint32_t cours = GetNumeroCours(conseil)) r.Add(cours);
    return r;
}
