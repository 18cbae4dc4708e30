// The fighter classes the character factory builds, one line per class:
//     {0, &MakeCharacter<Vantor>},
// Ids without a line build nothing.
#include "fighter/character_factory.h"
#include "fighters/bellweth/bellweth.h"
#include "fighters/clovan/clovan.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/drummel/drummel.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/hestra/hestra.h"
#include "fighters/hollen/hollen.h"
#include "fighters/jossary/jossary.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/morwick/morwick.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/quessa/quessa.h"
#include "fighters/tundrel/tundrel.h"
#include "fighters/vantor/vantor.h"
#include "fighters/zaphine/zaphine.h"

namespace {

// Each row carries its own id because position and id part ways at the end: 20 has no row, so
// Gorbul, id 21, sits at index 20. Search by the id field, never index with it. Naming
// MakeCharacter<T> instantiates it here, so a new row needs that fighter's header above. Clovan's
// row must agree with Clovan::kCharacterId, 13, which picks her folder whatever id the match
// record gave.
constexpr CharacterClass kCharacterClasses[] = {
    {0, &MakeCharacter<Vantor>},
    {1, &MakeCharacter<Quessa>},
    {2, &MakeCharacter<Lirrow>},
    {3, &MakeCharacter<Nimbel>},
    {4, &MakeCharacter<Dorrick>},
    {5, &MakeCharacter<Hestra>},
    {6, &MakeCharacter<Zaphine>},
    {7, &MakeCharacter<Ombrel>},
    {8, &MakeCharacter<Gessamy>},
    {9, &MakeCharacter<Tundrel>},
    {10, &MakeCharacter<Ferrow>},
    {11, &MakeCharacter<Pirrel>},
    {12, &MakeCharacter<Bellweth>},
    {13, &MakeCharacter<Clovan>},
    {14, &MakeCharacter<Morwick>},
    {15, &MakeCharacter<Hollen>},
    {16, &MakeCharacter<Elbrin>},
    {17, &MakeCharacter<Jossary>},
    {18, &MakeCharacter<Drummel>},
    {19, &MakeCharacter<Kitterby>},
    {21, &MakeCharacter<Gorbul>},
};

}  // namespace

// Hands out a view, not a copy; the table has static storage, so the span stays valid, and its
// length follows the rows.
std::span<const CharacterClass> BuiltCharacterClasses() { return kCharacterClasses; }
