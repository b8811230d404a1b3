/*
 * Keeps the table of mastery levels and answers lookups through five indexes created in the
 * constructor. A query fills a key, or names one field, and gets back row numbers, which the Get
 * methods turn into field values. The field order of each index decides which partial keys it can
 * serve. The two queries about a service as a whole look for rows whose evaluated element is the
 * service itself.
 */
#include "school/notation/NiveauMaitriseEleveService.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiNiveauMaitriseEleveService_Base::TXiNiveauMaitriseEleveService_Base(
    TXiCompetence &ACompetences, TXiElementPilierDeCompetence &AElements, TXiEleve &AEleves,
    TXiNiveauDAcquisition &ANiveaux, TXiPeriodeNotation &APeriodes, TXiService &AServices,
    TXiSousItem &ASousItems)
    : TXiClientServeur(u"TXiNiveauMaitriseEleveService"_s), FCompetences(ACompetences),
      FElements(AElements), FEleves(AEleves), FNiveaux(ANiveaux), FPeriodes(APeriodes),
      FServices(AServices), FSousItems(ASousItems) {
    const QString eleve = u"NumeroEleve"_s, periode = u"NumeroPeriodeNotation"_s,
                  service = u"NumeroService"_s, genre = u"GenreElementEvalue"_s,
                  element = u"NumeroElementEvalue"_s;
    // Unique over all five fields, so a pupil has at most one row per period, service and element.
    // The pupil comes first so that NiveauxMaitriseDEleve can search on that field alone.
    FIndexCle = CreerIndex(true, {eleve, periode, service, genre, element});
    // The period comes last so that service, genre and element can be searched without knowing it,
    // as ServiceSansNotesAvecNiveauxMaitrise does.
    FIndexService = CreerIndex(false, {service, genre, element, periode});
    FIndexElement = CreerIndex(false, {genre, element});
    FIndexNiveau = CreerIndex(false, {u"NumeroNiveauDAcquisition"_s});
    FIndexPeriode = CreerIndex(false, {periode});
}

void TXiNiveauMaitriseEleveService_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    // Declared with true, unlike the other links, because a row may have no level and then holds
    // 0.
    DeclarerReferencement({u"NumeroNiveauDAcquisition"_s}, &FNiveaux, true);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
    DeclarerReferencement({u"NumeroService"_s}, &FServices, false);
    // The number alone does not say which table it points into; the genre stored beside it
    // decides.
    DeclarerReferencementParGenre(InfoType<TypeGenreElementEvalue>(), false,
                                  {u"NumeroElementEvalue"_s}, u"GenreElementEvalue"_s, false);
}

void TXiNiveauMaitriseEleveService::ValeursParDefautDe(
    TypeNiveauMaitriseEleveService &ARecord) const {
    ARecord = {};
    // Set after the reset because a zeroed mark would be a real 0.
    ARecord.Note = NoteVide;
    ARecord.GenreElementEvalue = TGEEV_Service;
}

uint32_t TXiNiveauMaitriseEleveService::NiveauMaitriseDe(uint32_t AEleve, uint32_t APeriode,
                                                         uint32_t AService,
                                                         TypeGenreElementEvalue AGenre,
                                                         uint32_t AElement) const {
    // Values follow the field order of the record, with zeros for Ident, level and mark, which are
    // not in the index. Reordering the record's integer fields would still compile here but search
    // with the wrong key.
    const TypeNiveauMaitriseEleveService cle{0, AEleve, APeriode, AService,
                                             0, 0.0,    AGenre,   AElement};
    return FIndexCle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiNiveauMaitriseEleveService::NiveauxMaitriseDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexCle, &TypeNiveauMaitriseEleveService::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiNiveauMaitriseEleveService::NiveauxMaitriseDeService(uint32_t AService) const {
    return NumerosDeChamp(*FIndexService, &TypeNiveauMaitriseEleveService::NumeroService, AService,
                          1);
}

TCardinalDynArray
TXiNiveauMaitriseEleveService::NiveauxMaitriseDElementEvalue(uint32_t AElement,
                                                             TypeGenreElementEvalue AGenre) const {
    TypeNiveauMaitriseEleveService cle{};
    cle.GenreElementEvalue = AGenre;
    cle.NumeroElementEvalue = AElement;
    return FIndexElement->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiNiveauMaitriseEleveService::NiveauxMaitriseDeNiveauDAcquisition(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveau, &TypeNiveauMaitriseEleveService::NumeroNiveauDAcquisition,
                          ANiveau);
}

TCardinalDynArray TXiNiveauMaitriseEleveService::NiveauxMaitriseDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeNiveauMaitriseEleveService::NumeroPeriodeNotation,
                          APeriode);
}

uint32_t TXiNiveauMaitriseEleveService::GetNumeroNiveauDAcquisition(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNiveauMaitriseEleveService::NumeroNiveauDAcquisition);
}

uint32_t TXiNiveauMaitriseEleveService::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeNiveauMaitriseEleveService::NumeroEleve);
}

uint32_t TXiNiveauMaitriseEleveService::NiveauDAcquisitionDEleveSurService(
    uint32_t AEleve, uint32_t APeriode, uint32_t AService) const {
    const TypeGenreElementEvalueEtNumero element(TGEEV_Service, AService);
    if (AEleve == 0 || AService == 0 || element.Numero == 0) return 0;
    // Genre and number are read back from element, so the key uses exactly what its constructor
    // produced.
    return GetNumeroNiveauDAcquisition(
        NiveauMaitriseDe(AEleve, APeriode, AService, element.Genre, element.Numero));
}

bool TXiNiveauMaitriseEleveService::ServiceSansNotesAvecNiveauxMaitrise(uint32_t AService) const {
    if (!FServices.EstServiceMatiereSansNotes(AService)) return false;
    TypeNiveauMaitriseEleveService cle{};
    cle.NumeroService = AService;
    cle.GenreElementEvalue = TGEEV_Service;
    cle.NumeroElementEvalue = AService;
    // Compares the first three index fields and leaves out the period, so one row of any pupil in
    // any period is enough.
    return FIndexService->NumeroDeCle(&cle, 3) != 0;
}
