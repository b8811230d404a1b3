#include "school/notation/MoyenneEleveSaisie.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeMoyenne = TypeMoyenneEleveSaisie;

TXiMoyenneEleveSaisie_Base::TXiMoyenneEleveSaisie_Base(TXiAnnotation &AAnnotations,
                                                       TXiEleve &AEleves, TXiMetaMatiere &,
                                                       TXiPeriodeNotation &APeriodes,
                                                       TXiPersonnel &, TXiProfesseur &,
                                                       TXiService &)
    : TXiClientServeur(u"TXiMoyenneEleveSaisie"_s), FAnnotations(AAnnotations), FEleves(AEleves),
      FPeriodes(APeriodes) {
    const QString genre = u"GenreStructureNotation"_s, structure = u"NumeroStructureNotation"_s,
                  periode = u"NumeroPeriode"_s;
    FIndexCle = CreerIndex(true, {u"NumeroEleve"_s, periode, genre, structure});
    FIndexAnnotationDeliberee = CreerIndex(false, {u"NumeroAnnotationDeliberee"_s});
    FIndexAnnotationProposee = CreerIndex(false, {u"NumeroAnnotationProposee"_s});
    FIndexStructure = CreerIndex(false, {genre, structure});
    FIndexPeriode = CreerIndex(false, {periode});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
}

void TXiMoyenneEleveSaisie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAnnotationDeliberee"_s}, &FAnnotations, true);
    DeclarerReferencement({u"NumeroAnnotationProposee"_s}, &FAnnotations, true);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroPeriode"_s}, &FPeriodes, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreStructureNotation>(), false,
                                  {u"NumeroStructureNotation"_s}, u"GenreStructureNotation"_s,
                                  false);
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur});
}

void TXiMoyenneEleveSaisie::ValeursParDefautDe(TypeMoyenne &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.ValeurDeliberee = NoteVide;
    ARecord.ValeurProposee = NoteVide;
    ARecord.AvisReligion = tARI_NonPrecise;
}

uint32_t TXiMoyenneEleveSaisie::NumeroMoyenneSaisie(uint32_t AEleve, uint32_t APeriode,
                                                    TypeGenreStructureNotation AGenre,
                                                    uint32_t AStructure) const {
    TypeMoyenne cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroPeriode = APeriode;
    cle.GenreStructureNotation = AGenre;
    cle.NumeroStructureNotation = AStructure;
    return FIndexCle->NumeroDeCle(&cle);
}

uint32_t TXiMoyenneEleveSaisie::NumeroMoyenneSaisieDeService(uint32_t AEleve, uint32_t APeriode,
                                                             uint32_t AService) const {
    return NumeroMoyenneSaisie(AEleve, APeriode, GSN_Service, AService);
}

uint32_t TXiMoyenneEleveSaisie::ValeursMoyenneSaisie(uint32_t AEleve, uint32_t APeriode,
                                                     uint32_t AService, TypeNote &AProposee,
                                                     TypeNote &ADeliberee) const {
    const uint32_t n = NumeroMoyenneSaisieDeService(AEleve, APeriode, AService);
    const TypeMoyenne *m = Get(n);
    AProposee = ChampOu(m, &TypeMoyenne::ValeurProposee, NoteVide);
    ADeliberee = ChampOu(m, &TypeMoyenne::ValeurDeliberee, NoteVide);
    return n;
}

TCardinalDynArray
TXiMoyenneEleveSaisie::NumerosMoyennesDAnnotationDeliberee(uint32_t AAnnotation) const {
    return NumerosDeChamp(*FIndexAnnotationDeliberee, &TypeMoyenne::NumeroAnnotationDeliberee,
                          AAnnotation);
}

TCardinalDynArray
TXiMoyenneEleveSaisie::NumerosMoyennesDAnnotationProposee(uint32_t AAnnotation) const {
    return NumerosDeChamp(*FIndexAnnotationProposee, &TypeMoyenne::NumeroAnnotationProposee,
                          AAnnotation);
}

TCardinalDynArray TXiMoyenneEleveSaisie::NumerosMoyennesDeEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexCle, &TypeMoyenne::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiMoyenneEleveSaisie::NumerosMoyennesDeEleveEtPeriode(uint32_t AEleve, uint32_t APeriode,
                                                       TypeGenreStructureNotation AGenre) const {
    TypeMoyenne cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroPeriode = APeriode;
    cle.GenreStructureNotation = AGenre;
    return FIndexCle->NumerosDeCle(&cle, 3);
}

TCardinalDynArray
TXiMoyenneEleveSaisie::NumerosMoyennesDeStructure(uint32_t AStructure,
                                                  TypeGenreStructureNotation AGenre) const {
    TypeMoyenne cle{};
    cle.GenreStructureNotation = AGenre;
    cle.NumeroStructureNotation = AStructure;
    return FIndexStructure->NumerosDeCle(&cle);
}

TCardinalDynArray TXiMoyenneEleveSaisie::NumerosMoyennesDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeMoyenne::NumeroPeriode, APeriode);
}

TCardinalDynArray
TXiMoyenneEleveSaisie::NumerosMoyennesDIndividu(uint32_t AIndividu,
                                                TypeGenreIndividuAuteur AGenre) const {
    TypeMoyenne cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexIndividu->NumerosDeCle(&cle);
}
